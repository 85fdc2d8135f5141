// AdvertsSystem.cpp -- the local provider's state machine and callback delivery.
#include "platform/services/AdvertsSystem.h"

#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/services/Adverts.h"
#include "platform/services/Debug.h"
#include "platform/services/InterstitialListener.h"
#include "platform/services/RewardedVideoListener.h"

namespace {
// Simulates adverts with one small state machine per kind, plus a card that plays a shown advert
// over time. Requests only change a slot's state and stamp it with the frame number, or set a flag
// on the card. Tick then raises the frame number, advances both slots, advances the card, and
// finally delivers the callbacks gathered on the way. A show ends in EndShow, which starts the
// next load when auto-caching is on.
AdvertsSystem* g_current = nullptr;
constexpr AdKind kKinds[] = {AdKind::Interstitial, AdKind::RewardedVideo};
}  // namespace

AdvertsSystem::AdvertsSystem(LocalAdvertSettings settings) : settings_(std::move(settings)), previous_(g_current) {
    g_current = this;
}

AdvertsSystem::~AdvertsSystem() {
    if (g_current == this) g_current = previous_;
}

AdvertsSystem* AdvertsSystem::Current() { return g_current; }

bool AdvertsSystem::Initialize(std::string_view appKey, AdKind kinds) {
    if (!Adverts::IsValidAppKey(appKey)) {
        Debug::LogError("Adverts: the application key must be 48 hexadecimal digits; adverts stay off");
        return false;
    }
    // The first accepted key is kept. Later calls can add kinds but do not replace it.
    if (app_key_.empty()) app_key_ = std::string(appKey);
    for (AdKind kind : kKinds) {
        if (!Includes(kinds, kind)) continue;
        Slot& slot = SlotOf(kind);
        if (slot.initialized) continue;
        slot.initialized = true;
        if (slot.autoCache) StartLoading(slot);
    }
    return true;
}

bool AdvertsSystem::IsInitialized(AdKind kind) const {
    // The kind is checked first because SlotOf maps everything but Interstitial to the rewarded
    // slot. None or a combined set therefore answers false.
    return (kind == AdKind::Interstitial || kind == AdKind::RewardedVideo) && SlotOf(kind).initialized;
}

void AdvertsSystem::SetAutoCache(AdKind kinds, bool autoCache) {
    for (AdKind kind : kKinds) {
        if (!Includes(kinds, kind)) continue;
        Slot& slot = SlotOf(kind);
        slot.autoCache = autoCache;
        // Loading, Loaded and Showing slots are left alone; a showing one reloads through EndShow.
        // A failed slot starts again at once, without waiting out its retry time.
        if (autoCache && slot.initialized && (slot.state == SlotState::Idle || slot.state == SlotState::Failed))
            StartLoading(slot);
    }
}

void AdvertsSystem::Cache(AdKind kinds) {
    for (AdKind kind : kKinds) {
        if (!Includes(kinds, kind)) continue;
        Slot& slot = SlotOf(kind);
        if (slot.initialized && (slot.state == SlotState::Idle || slot.state == SlotState::Failed)) StartLoading(slot);
    }
}

bool AdvertsSystem::IsLoaded(AdKind kind) const {
    return IsInitialized(kind) && SlotOf(kind).state == SlotState::Loaded;
}

bool AdvertsSystem::Show(AdKind kind) {
    if (!IsLoaded(kind)) return false;
    // One advert at a time.
    if (slots_[0].state == SlotState::Showing || slots_[1].state == SlotState::Showing) return false;
    Slot& slot = SlotOf(kind);
    slot.state = SlotState::Showing;
    // Shown in frame 7, the slot is stamped 7; the next Tick makes the frame 8 and may act on it.
    slot.stamp = frame_;
    // A show set to fail gets no card, so AdvanceSlot reports ShowFailed on the next Tick.
    if (UseCard() && settings_.show != AdShowOutcome::Failed) {
        card_ = AdvertCard{};
        card_.visible = true;
        card_.kind = kind;
        card_.title = kind == AdKind::RewardedVideo ? "Rewarded video" : "Advertisement";
        if (testing_) card_.title += " (test)";
        card_.seconds = card_.secondsLeft = settings_.cardSeconds;
        // Clears requests left from an earlier card, which would otherwise close or click this
        // one.
        close_requested_ = click_requested_ = card_shown_ = false;
    }
    return true;
}

void AdvertsSystem::CloseCard() {
    if (card_.visible) close_requested_ = true;
}

void AdvertsSystem::ClickCard() {
    if (card_.visible) click_requested_ = true;
}

void AdvertsSystem::Forget(const void* listener) {
    if (interstitial_listener_ == listener) interstitial_listener_ = nullptr;
    if (rewarded_listener_ == listener) rewarded_listener_ = nullptr;
}

bool AdvertsSystem::UseCard() const {
    switch (settings_.presentation) {
        case AdPresentation::Card: return true;
        case AdPresentation::Instant: return false;
        case AdPresentation::Auto: break;
    }
    return !Application::isHeadless;
}

void AdvertsSystem::StartLoading(Slot& slot) {
    slot.state = SlotState::Loading;
    slot.stamp = frame_;
}

void AdvertsSystem::EndShow(AdKind kind) {
    Slot& slot = SlotOf(kind);
    slot.state = SlotState::Idle;
    // StartLoading stamps the current frame, so the new load has its outcome on the next Tick.
    if (slot.autoCache) StartLoading(slot);
}

void AdvertsSystem::BeginFrame() { Tick(Time::unscaledDeltaTime); }

void AdvertsSystem::Tick(float seconds) {
    ++frame_;
    std::vector<Pending> calls;
    // Slots go before the card, so a load started by a closing card waits for the next Tick.
    for (AdKind kind : kKinds) AdvanceSlot(kind, seconds, calls);
    if (card_.visible) AdvanceCard(seconds, calls);
    // Callbacks come last, so that whatever they ask for is answered in a later frame.
    for (const Pending& p : calls) Deliver(p);
}

void AdvertsSystem::AdvanceSlot(AdKind kind, float seconds, std::vector<Pending>& calls) {
    Slot& slot = SlotOf(kind);
    switch (slot.state) {
        case SlotState::Idle:
        case SlotState::Loaded: break;
        case SlotState::Loading:
            if (slot.stamp >= frame_) break;
            if (settings_.load == AdLoadOutcome::Loaded) {
                slot.state = SlotState::Loaded;
                calls.push_back({kind, Call::Loaded});
            } else {
                slot.state = SlotState::Failed;
                // With 1.0 here and ticks of 0.25, a failure in frame 10 counts down in frames 11
                // to 14. Loading restarts in 14 and has its outcome in 15. The countdown stands
                // still while auto-caching is off.
                slot.retryIn = settings_.retrySeconds;
                calls.push_back({kind, Call::FailedToLoad});
            }
            break;
        case SlotState::Failed:
            if (!slot.autoCache) break;
            slot.retryIn -= seconds;
            if (slot.retryIn <= 0.0f) StartLoading(slot);
            break;
        case SlotState::Showing: {
            // While the card shows this kind, AdvanceCard alone reports and ends the show;
            // handling it here too would report it twice.
            const bool on_card = card_.visible && card_.kind == kind;
            if (slot.stamp >= frame_ || on_card) break;
            if (settings_.show == AdShowOutcome::Failed) {
                calls.push_back({kind, Call::ShowFailed});
            } else {
                // An outcome that is neither Failed nor Finished still gives Shown and Closed, but
                // with finished false and no reward call.
                const bool finished = settings_.show == AdShowOutcome::Finished;
                calls.push_back({kind, Call::Shown});
                if (kind == AdKind::RewardedVideo && finished) calls.push_back({kind, Call::Finished});
                calls.push_back({kind, Call::Closed, finished});
            }
            EndShow(kind);
            break;
        }
    }
}

void AdvertsSystem::AdvanceCard(float seconds, std::vector<Pending>& calls) {
    const AdKind kind = card_.kind;
    const Slot& slot = SlotOf(kind);
    if (slot.stamp >= frame_) return;   // shown during the frame that just ended
    if (!card_shown_) {
        card_shown_ = true;
        calls.push_back({kind, Call::Shown});
    }
    if (click_requested_) {
        // Cleared for rewarded videos too, though only interstitials report clicks.
        click_requested_ = false;
        if (kind == AdKind::Interstitial) calls.push_back({kind, Call::Clicked});
    }
    // A close request stops the countdown first: with 0.1 seconds left and a tick of 0.25, the
    // rewarded video still closes as not completed. Once completed, a rewarded card stays at 0
    // until the player closes it.
    if (!card_.completed && !close_requested_) {
        card_.secondsLeft -= seconds;
        if (card_.secondsLeft <= 0.0f) {
            card_.secondsLeft = 0.0f;
            card_.completed = true;
            if (kind == AdKind::RewardedVideo) calls.push_back({kind, Call::Finished});
            // An interstitial has nothing to earn: it closes by itself.
            if (kind == AdKind::Interstitial) close_requested_ = true;
        }
    }
    if (close_requested_) {
        // The completed flag must be read before the card is reset on the next line.
        calls.push_back({kind, Call::Closed, card_.completed});
        card_ = AdvertCard{};
        close_requested_ = false;
        EndShow(kind);
    }
}

void AdvertsSystem::Deliver(const Pending& p) {
    if (p.kind == AdKind::Interstitial) {
        // The listener is read for each call, so one that an earlier callback in the same Tick
        // replaced or destroyed is no longer called. Without a listener the call is dropped, not
        // kept for later.
        InterstitialListener* l = interstitial_listener_;
        if (!l) return;
        switch (p.call) {
            case Call::Loaded: l->OnInterstitialLoaded(false); break;
            case Call::FailedToLoad: l->OnInterstitialFailedToLoad(); break;
            case Call::Shown: l->OnInterstitialShown(); break;
            case Call::ShowFailed: l->OnInterstitialShowFailed(); break;
            case Call::Clicked: l->OnInterstitialClicked(); break;
            case Call::Finished: break;
            case Call::Closed: l->OnInterstitialClosed(); break;
        }
        return;
    }
    RewardedVideoListener* l = rewarded_listener_;
    if (!l) return;
    switch (p.call) {
        case Call::Loaded: l->OnRewardedVideoLoaded(false); break;
        case Call::FailedToLoad: l->OnRewardedVideoFailedToLoad(); break;
        case Call::Shown: l->OnRewardedVideoShown(); break;
        case Call::ShowFailed: l->OnRewardedVideoShowFailed(); break;
        case Call::Clicked: break;
        case Call::Finished: l->OnRewardedVideoFinished(settings_.rewardAmount, settings_.rewardName); break;
        case Call::Closed: l->OnRewardedVideoClosed(p.finished); break;
    }
}
