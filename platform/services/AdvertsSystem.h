// AdvertsSystem.h -- the built-in advert provider: loading, showing, the card, and callbacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/AdKind.h"
#include "platform/services/AdvertCard.h"
#include "platform/services/LocalAdvertSettings.h"

class InterstitialListener;
class RewardedVideoListener;

// The Adverts facade talks to the newest AdvertsSystem alive. Work requested during a frame
// (initialise, cache, show, close) is answered at the start of the next frame, where every
// callback is delivered; a load requested in frame N completes in frame N + 1. Headless (or
// with AdPresentation::Instant) a shown advert ends at once with the configured outcome; in a
// window it shows the card for `cardSeconds` of unscaled time. Main thread only.
class AdvertsSystem : public EngineSystem {
public:
    explicit AdvertsSystem(LocalAdvertSettings settings = {});
    ~AdvertsSystem() override;
    AdvertsSystem(const AdvertsSystem&) = delete;
    AdvertsSystem& operator=(const AdvertsSystem&) = delete;

    static AdvertsSystem* Current();

    LocalAdvertSettings& settings() { return settings_; }
    const AdvertCard& card() const { return card_; }

    void BeginFrame() override;
    // One frame's work after `seconds` of unscaled time; BeginFrame calls it with the clock.
    void Tick(float seconds);

    // The card's close button; answered (and called back) at the start of the next frame.
    void CloseCard();
    // The player clicked the advert on the card.
    void ClickCard();

    // The facade's calls (see Adverts.h).
    void SetTesting(bool testing) { testing_ = testing; }
    bool testing() const { return testing_; }
    void DisableLocationPermissionCheck() { location_check_ = false; }
    bool locationPermissionCheck() const { return location_check_; }
    bool Initialize(std::string_view appKey, AdKind kinds);
    bool IsInitialized(AdKind kind) const;
    const std::string& appKey() const { return app_key_; }
    void SetAutoCache(AdKind kinds, bool autoCache);
    void Cache(AdKind kinds);
    bool IsLoaded(AdKind kind) const;
    bool Show(AdKind kind);
    void SetInterstitialListener(InterstitialListener* listener) { interstitial_listener_ = listener; }
    void SetRewardedVideoListener(RewardedVideoListener* listener) { rewarded_listener_ = listener; }
    // Called by a listener's destructor.
    void Forget(const void* listener);

private:
    enum class SlotState { Idle, Loading, Loaded, Failed, Showing };
    struct Slot {
        bool initialized = false;
        bool autoCache = true;
        SlotState state = SlotState::Idle;
        long stamp = 0;          // frame the current step was requested in
        float retryIn = 0.0f;
    };
    enum class Call { Loaded, FailedToLoad, Shown, ShowFailed, Clicked, Finished, Closed };
    struct Pending {
        AdKind kind;
        Call call;
        bool finished = false;
    };

    Slot& SlotOf(AdKind kind) { return kind == AdKind::Interstitial ? slots_[0] : slots_[1]; }
    const Slot& SlotOf(AdKind kind) const { return kind == AdKind::Interstitial ? slots_[0] : slots_[1]; }
    void StartLoading(Slot& slot);
    void AdvanceSlot(AdKind kind, float seconds, std::vector<Pending>& calls);
    void AdvanceCard(float seconds, std::vector<Pending>& calls);
    void EndShow(AdKind kind);
    bool UseCard() const;
    void Deliver(const Pending& p);

    LocalAdvertSettings settings_;
    Slot slots_[2];
    std::string app_key_;
    bool testing_ = true;
    bool location_check_ = true;
    long frame_ = 0;
    AdvertCard card_;
    bool card_shown_ = false;       // the card's Shown call has gone out
    bool close_requested_ = false;
    bool click_requested_ = false;
    InterstitialListener* interstitial_listener_ = nullptr;
    RewardedVideoListener* rewarded_listener_ = nullptr;
    AdvertsSystem* previous_ = nullptr;
};
