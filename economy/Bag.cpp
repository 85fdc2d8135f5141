// Bag.cpp -- the bag's start, the counters and their texts, purchases, the daily gift, rating and pause.
#include "economy/Bag.h"

#include <string>

#include "audio/GameSound.h"
#include "creatures/Serial.h"
#include "economy/Boxes.h"
#include "economy/EnergyScript.h"
#include "economy/StorePage.h"
#include "platform/core/GameObject.h"
#include "platform/services/DeviceClock.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"

namespace {

void SetText(const Ref<Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace

// Each counter is loaded before its text is written, so the screen shows the stored value; the
// gift counter is loaded inside InitialiseGift.
void Bag::Start() {
    nagrada_for_intersticial = "";
    InitialiseAdverts();
    showing_interst = true;
    egs.Load();
    Text_Eggs();
    if (es) es->InitialiseEnergy();
    count_balls.Load();
    Text_Balls();
    stats_all.Load();
    Text_Stats();
    coins.Load();
    Text_Coins();
    InitialiseGift();
    InitialiseRate();
    InitialiseRoster();
}

void Bag::OnApplicationPause(bool paused) {
    // The energy component hears the engine's pause itself; the rewards are the bag's.
    if (paused) SettleOpenRewards();
}

void Bag::OnApplicationQuit() { SettleOpenRewards(); }

void Bag::Egs_Set(int n) {
    egs.Add(n);
    Text_Eggs();
}

void Bag::IncreaseCountBalls(int n) {
    count_balls.Add(n);
    Text_Balls();
}

void Bag::DecreaseCountBalls() {
    count_balls.Add(-1);
    Text_Balls();
}

void Bag::IncreaseDecreaseGift(int n) {
    gift_count.Add(n);
    Text_Gifts();
}

void Bag::SetCoins(int n) {
    // Only a gain plays the sound; purchases pass a negative amount and stay silent.
    if (n > 0) GameSound::Ui(Sfx::Coin);
    coins.Add(n);
    Text_Coins();
}

// A negative n is refused, so a purchase with a negative price stops at CoversPrice instead of
// adding coins through SetCoins(-price).
bool Bag::IsCoins_Get(int n) const { return n >= 0 && coins.Has(n); }

void Bag::IncreaseAllCountStats(int n) {
    stats_all.Add(n);
    Text_Stats();
}

void Bag::DecreaseAllCountStats(int n) {
    stats_all.Add(-n);
    Text_Stats();
}

bool Bag::IsEnergyEnough() const { return es && es->count_of_energy > 0; }

void Bag::CHITS() { SetCoins(kCheatCoins); }

bool Bag::CoversPrice(int price) {
    if (IsCoins_Get(price)) return true;
    ShowPanel(panel_NotEnoughMoney);
    return false;
}

// The price is checked before anything changes: with 100 coins and a price of 150 the panel shows
// and both counters stay as they were.
void Bag::BuyBalls(int price, int n) {
    if (!CoversPrice(price)) return;
    IncreaseCountBalls(n);
    SetCoins(-price);
}

void Bag::BuyEggs(int price, int n) {
    if (!CoversPrice(price)) return;
    Egs_Set(n);
    SetCoins(-price);
}

void Bag::Buy_Energy(int price) {
    if (!CoversPrice(price)) return;
    // Energy already full takes the coins all the same, as the refill is what was bought (kept
    // as the game has it; the shop's info text says so).
    if (es) es->SetAll_Energy();
    SetCoins(-price);
}

void Bag::BuyGifts(int price) {
    if (!CoversPrice(price)) return;
    IncreaseDecreaseGift(1);
    SetCoins(-price);
}

void Bag::GetRate() {
    // Pays once: the flag is what a second press (or a later session) finds.
    const bool first = Settings::GetInt("Rate") == 0;
    // Written after `first` is read; the other way round the reward would never be paid.
    Settings::SetInt("Rate", 1);
    StorePage::Open(Bundle_id);
    if (first) SetCoins(kRateReward);
    if (panel_RateApp) panel_RateApp->SetActive(false);
}

void Bag::Pause(bool paused) {
    // Settled before the check on es, so open rewards are granted even when no energy component is
    // set.
    if (paused) SettleOpenRewards();
    if (!es) return;
    if (paused) es->Paused();
    else es->Resumed();
}

void Bag::InitialiseGift() {
    const int today = DeviceClock::Day();
    // When Load answers false only the day is recorded, so the starting gift count gets no daily
    // gift on top.
    if (gift_count.Load()) {
        // Tests for a different day, not a later one, and adds a single gift however many days
        // passed: stored day 10 and today 13 give one.
        if (Settings::GetInt("Day") != today) {
            gift_count.Add(1);
            Settings::SetInt("Day", today);
        }
    } else {
        Settings::SetInt("Day", today);
    }
    Text_Gifts();
}

void Bag::InitialiseRate() {
    // The panel stays hidden on the first run and once GetRate has stored its flag.
    if (panel_RateApp && Settings::GetInt("Rate") == 0 && !Serial().is_FirstTime()) panel_RateApp->SetActive(true);
}

void Bag::Text_Balls() {
    SetText(text_balls, count_balls.value());
    SetText(balls_in_shop, count_balls.value());
    SetText(balls_in_cf2, count_balls.value());
}

void Bag::Text_Eggs() {
    SetText(text_egs, egs.value());
    SetText(text_egs_in_shop, egs.value());
}

void Bag::Text_Coins() { SetText(coins_in_shop, coins.value()); }

void Bag::Text_Gifts() {
    SetText(gift_text, gift_count.value());
    // The badge follows the count on each refresh, so using the last gift hides it.
    if (gift_notif) gift_notif->SetActive(gift_count.value() > 0);
}

void Bag::Text_Stats() { SetText(text_stats, stats_all.value()); }

void Bag::ShowPanel(const Ref<GameObject>& panel) {
    if (panel) panel->SetActive(true);
}

// Called on pause and on quit, possibly one after the other, so each step is guarded by its own
// open or due state.
void Bag::SettleOpenRewards() {
    if (awards_open_) {
        for (const Award& a : awards_for_battle_now) What_Method_Use(a.name_of_award, a.count);
        ResetAwardsList();
    }
    // A doubling or refill that was waiting its 0.3 s is granted now.
    if (box_doubling_due_) {
        // Cleared before the call, so a second settling does not double again. The doubling also
        // comes before OnOkButton below, while the box has not yet been confirmed.
        box_doubling_due_ = false;
        if (box) box->OnDoubleRewardButton();
    }
    if (box && box->isOpen()) box->OnOkButton();
    if (energy_refill_due_) {
        // Clearing the flag marks the refill as granted, so a pause followed by a quit refills
        // once.
        energy_refill_due_ = false;
        if (es) es->SetAll_Energy();
    }
}
