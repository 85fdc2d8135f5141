// BagAdverts.cpp -- the bag's adverts, rewarded-video rewards and the battle award panel.
#include "economy/Bag.h"

#include <string>
#include <utility>

#include "audio/GameSound.h"
#include "economy/Boxes.h"
#include "economy/EnergyScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Vector3.h"
#include "platform/services/Adverts.h"
#include "platform/services/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Award panel button positions (local, canvas units).
constexpr float kButtonsY = -96.5f;
constexpr float kOkX = -95.0f;
constexpr float kDoubleX = 95.0f;
// The award panel grows from nothing to full size in this many seconds (our choice of animation).
constexpr float kAwardGrowSeconds = 0.25f;
// Wait between a finished advert and its delayed grant.
constexpr double kGrantDelaySeconds = 0.3;

}  // namespace

void Bag::InitialiseAdverts() {
    Adverts::SetTesting(false);
    Adverts::DisableLocationPermissionCheck();
    Adverts::Initialize(advertsKey, AdKind::Interstitial | AdKind::RewardedVideo);
    Adverts::SetAutoCache(AdKind::RewardedVideo, true);
    Adverts::SetAutoCache(AdKind::Interstitial, true);
    Adverts::SetRewardedVideoCallbacks(this);
    Adverts::SetInterstitialCallbacks(this);
}

// --- battle awards ---

void Bag::SetAward_For_Battle(const std::string& name1, std::shared_ptr<Sprite> sprite1, int count1,
                              const std::string& name2, std::shared_ptr<Sprite> sprite2, int count2) {
    // A second panel before the first was settled grants the first as OK would.
    if (awards_open_) {
        for (const Award& a : awards_for_battle_now) What_Method_Use(a.name_of_award, a.count);
    }
    GameSound::Ui(Sfx::Award);
    awards_for_battle_now[0] = Award{name1, std::move(sprite1), count1};
    awards_for_battle_now[1] = Award{name2, std::move(sprite2), count2};
    awards_open_ = true;
    awards_doubled_ = false;
    ShowAwardTexts();
    SetButtonPositions(kOkX, true);
    if (panel_AwardsForBattle) {
        panel_AwardsForBattle->SetActive(true);
        if (award_animation_.running()) StopCoroutine(award_animation_);
        award_animation_ = StartCoroutine(AwardPanelAnimation());
    }
}

void Bag::OnOkAwardBattle() {
    if (!awards_open_) return;
    for (const Award& a : awards_for_battle_now) What_Method_Use(a.name_of_award, a.count);
    ShowInters();
    ResetAwardsList();
}

void Bag::DoubleAwards_For_Battle() {
    if (!awards_open_ || awards_doubled_) return;
    showing_interst = false;
    RequestRewarded("DoubleBattle");
}

void Bag::SetDoubleAwardsForBattle() {
    // Once per panel: a second finished video must not compound the doubling.
    if (!awards_open_ || awards_doubled_) return;
    awards_doubled_ = true;
    for (Award& a : awards_for_battle_now) a.count = a.count > Counter::kMaxCount / 2 ? Counter::kMaxCount : a.count * 2;
    ShowAwardTexts();
    SetButtonPositions(0.0f, false);
}

void Bag::ResetAwardsList() {
    awards_open_ = false;
    awards_doubled_ = false;
    for (Award& a : awards_for_battle_now) a = Award{};
    SetButtonPositions(kOkX, true);
    if (award_animation_.running()) StopCoroutine(award_animation_);
    if (panel_AwardsForBattle) {
        panel_AwardsForBattle->transform().SetLocalScale(Vector3::zero());
        panel_AwardsForBattle->SetActive(false);
    }
}

void Bag::What_Method_Use(const std::string& name, int count) {
    // An award takes nothing away: a count below 1 (a fault in a table) grants nothing.
    if (count <= 0) return;
    if (name == "Balls") IncreaseCountBalls(count);
    else if (name == "Eggs") Egs_Set(count);
    else if (name == "Coins") SetCoins(count);
    else if (name == "Gift") IncreaseDecreaseGift(count);
    else if (name == "Points") IncreaseAllCountStats(count);
}

void Bag::ShowAwardTexts() {
    for (int i = 0; i < 2; ++i) {
        Image* image = image_awards[i];
        if (!image) continue;
        image->sprite = awards_for_battle_now[i].sprite_of_award;
        if (Text* count = image->GetComponentInChildren<Text>(true)) count->text = std::to_string(awards_for_battle_now[i].count);
    }
}

void Bag::SetButtonPositions(float okX, bool showDouble) {
    if (button_Ok_DoubleRewardBattle) {
        Transform& t = button_Ok_DoubleRewardBattle->transform();
        t.SetLocalPosition(Vector3(okX, kButtonsY, 0.0f));
    }
    if (button_Reward_DoubleRewardBattle) {
        GameObject& g = button_Reward_DoubleRewardBattle->gameObject();
        g.transform().SetLocalPosition(Vector3(kDoubleX, kButtonsY, 0.0f));
        g.SetActive(showDouble);
    }
}

Routine Bag::AwardPanelAnimation() {
    GameObject* panel = panel_AwardsForBattle;
    if (!panel) co_return;
    // Unscaled time, so that the panel opens even in a paused game.
    const double start = Time::realtimeAsDouble();
    for (;;) {
        const float f = static_cast<float>((Time::realtimeAsDouble() - start) / kAwardGrowSeconds);
        if (!panel_AwardsForBattle) co_return;
        panel->transform().SetLocalScale(Vector3::one() * (f < 1.0f ? f : 1.0f));
        if (f >= 1.0f) co_return;
        co_await NextFrame();
    }
}

// --- adverts ---

void Bag::ShowInters() {
    if (!showing_interst || tutor_is_gone) return;
    Debug::Log("REKLAMA 5 SEC");
    if (Adverts::Show(AdKind::Interstitial)) interstitial_showing_ = true;
}

void Bag::ShowRewarded() { RequestRewarded(""); }

void Bag::Watch_Rewarded_For_Coins() {
    count_nagrada = kAdvertCoins;
    RequestRewarded("Coins");
}

void Bag::Watch_Rewarded_For_Balls() {
    count_nagrada = kAdvertBalls;
    showing_interst = false;
    RequestRewarded("Balls");
}

void Bag::Rewarded_Res() {
    // Nothing dead to revive: refuse before the player watches for nothing.
    if (!ReviveTargetIsDead()) return;
    RequestRewarded("Res");
}

void Bag::Res_Tikkit_InBattle() {
    showing_interst = false;
    RequestRewarded("ResInBattle");
}

void Bag::Rewarded_Double_Awards() {
    if (!box || !box->isOpen()) return;
    RequestRewarded("Double");
}

void Bag::Rewarded_For_energy() {
    // One request at a time; a second press while one is pending changes nothing.
    if (!nagrada_for_intersticial.empty()) return;
    nagrada_for_intersticial = "Energy";
    Debug::Log("REKLAMA 5 SEC");
    if (Adverts::Show(AdKind::Interstitial)) {
        interstitial_showing_ = true;
    } else {
        nagrada_for_intersticial = "";
        AdvertUnavailable();
    }
}

void Bag::RequestRewarded(const std::string& reward) {
    // A video already playing keeps its own reward; the press is refused.
    if (rewarded_showing_) return;
    nagrada = reward;
    if (Adverts::Show(AdKind::RewardedVideo)) {
        rewarded_showing_ = true;
    } else {
        nagrada = "";
        AdvertUnavailable();
    }
}

void Bag::AdvertUnavailable() { ShowPanel(panel_NoAdvert); }

void Bag::SetNAgrada() {
    // Taken before granting, so that no later video can grant it again.
    const std::string reward = std::exchange(nagrada, "");
    if (reward == "Coins") {
        SetCoins(count_nagrada);
    } else if (reward == "Balls") {
        IncreaseCountBalls(count_nagrada);
    } else if (reward == "Res") {
        // Revived for eggs while the video played: the video revives nothing more.
        if (ReviveTargetIsDead()) SetLIveDeath(kogo_resat, true);
        Check_Interacteble();
        if (panel_RewardedHealMoblet) panel_RewardedHealMoblet->SetActive(false);
    } else if (reward == "ResInBattle") {
        if (pAI.OnResButtonClick) pAI.OnResButtonClick();
        if (pAI.OnOkClick) pAI.OnOkClick();
    } else if (reward == "Double") {
        box_doubling_due_ = true;
        StartCoroutine(DelayedBoxDoubling());
    } else if (reward == "DoubleBattle") {
        SetDoubleAwardsForBattle();
    }
    count_nagrada = 0;
}

void Bag::SetNagradaForINTERSTICIAL() {
    if (nagrada_for_intersticial != "Energy") return;
    nagrada_for_intersticial = "";
    energy_refill_due_ = true;
    StartCoroutine(DelayedEnergyRefill());
}

Routine Bag::DelayedEnergyRefill() {
    co_await WaitForSecondsRealtime(kGrantDelaySeconds);
    if (!energy_refill_due_) co_return;
    energy_refill_due_ = false;
    if (es) es->SetAll_Energy();
}

Routine Bag::DelayedBoxDoubling() {
    co_await WaitForSecondsRealtime(kGrantDelaySeconds);
    if (!box_doubling_due_) co_return;
    box_doubling_due_ = false;
    if (box) box->OnDoubleRewardButton();
}

// --- advert callbacks ---

void Bag::OnInterstitialShown() { ++interstitials_shown_; }

void Bag::OnInterstitialShowFailed() {
    interstitial_showing_ = false;
    if (nagrada_for_intersticial.empty()) return;
    nagrada_for_intersticial = "";
    AdvertUnavailable();
}

void Bag::OnInterstitialClosed() {
    interstitial_showing_ = false;
    SetNagradaForINTERSTICIAL();
}

void Bag::OnRewardedVideoShown() { ++rewarded_shown_; }

void Bag::OnRewardedVideoShowFailed() {
    rewarded_showing_ = false;
    nagrada = "";
    AdvertUnavailable();
}

void Bag::OnRewardedVideoClosed(bool finished) {
    rewarded_showing_ = false;
    if (finished) SetNAgrada();
    else nagrada = "";
}
