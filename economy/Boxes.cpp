// Boxes.cpp -- opening, drawing, granting and doubling the loot box's awards.
#include "economy/Boxes.h"

#include <string>
#include <utility>

#include "audio/GameSound.h"
#include "economy/Bag.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Turns one gift into two random awards and holds them in awards_now until OK hands them to the
// bag. ok_set links the methods: true allows OpenBox, false allows OnOkButton and the doubling, so
// a step out of turn is refused. OnDoubleRewardButton changes the held counts, which is why it has
// to come before OK. CheckOnOff shows the open control from ok_set and the gift count.
void Boxes::OnEnable() { CheckOnOff(); }

void Boxes::Start() {
    ok_set = true;
    if (buttons) buttons->SetActive(false);
    CheckOnOff();
}

void Boxes::OpenBox() {
    if (!ok_set || !bag || bag->GetCountGifts() <= 0) return;
    if (doubleButton) doubleButton->gameObject().SetActive(true);
    HideAwards();
    if (box_anim) box_anim->SetTrigger("Open");
    GameSound::Ui(Sfx::Award);
    awards_now[0] = GenerateAward();
    awards_now[1] = GenerateAward();
    ShowAward(award1, awards_now[0]);
    ShowAward(award2, awards_now[1]);
    bag->IncreaseDecreaseGift(-1);
    if (buttons) buttons->SetActive(true);
    ok_set = false;
    doubled_ = false;
    CheckOnOff();
}

void Boxes::OnOkButton() {
    // Only an open box holds awards: a second OK (or a pause after OK) grants nothing again.
    if (ok_set) return;
    ok_set = true;
    HideAwards();
    for (Award& a : awards_now) {
        WhatDoWithAward(a.name_of_award, a.sprite_of_award, a.count);
        a = Award{};
    }
    // Comes after the loop, since a "Gift" award raises the count that decides whether the open
    // control shows.
    CheckOnOff();
    if (buttons) buttons->SetActive(false);
}

void Boxes::OnDoubleRewardButton() {
    if (ok_set || doubled_) return;
    doubled_ = true;
    // Tested before multiplying, so the int cannot overflow: 499,999,999 becomes 999,999,998,
    // while 500,000,000 stops at the limit of 999,999,999.
    for (Award& a : awards_now) a.count = a.count > Counter::kMaxCount / 2 ? Counter::kMaxCount : a.count * 2;
    ShowAward(award1, awards_now[0]);
    ShowAward(award2, awards_now[1]);
    if (doubleButton) doubleButton->gameObject().SetActive(false);
}

void Boxes::CheckOnOff() {
    if (!off_on_Gift) return;
    off_on_Gift->SetActive(ok_set && bag && bag->GetCountGifts() > 0);
}

Award Boxes::GenerateAward() const { return GenerateAward(awards); }

void Boxes::WhatDoWithAward(const std::string& name, const std::shared_ptr<Sprite>& /*sprite*/, int count) {
    if (!bag || count <= 0) return;
    // "Points" come only from fights.
    if (name == "Balls") bag->IncreaseCountBalls(count);
    else if (name == "Eggs") bag->Egs_Set(count);
    else if (name == "Coins") bag->SetCoins(count);
    else if (name == "Gift") bag->IncreaseDecreaseGift(count);
}

std::array<int, 3> Boxes::CreateIntMassiv() {
    std::array<int, 3> order{0, 1, 2};
    // Drawn positions 2, 0, 1 turn [0, 1, 2] into [2, 1, 0], then [1, 2, 0], then [1, 0, 2].
    for (int i = 0; i < 3; ++i) std::swap(order[i], order[Random::Range(0, 3)]);
    return order;
}

Award Boxes::GenerateAward(const std::array<AwardStruct, kEntries>& table) {
    const std::array<int, 3> order = CreateIntMassiv();
    int taken = -1;
    // The first hit wins. With chances of 50, 20 and 10 for the first three entries, all of them
    // miss in 0.5 * 0.8 * 0.9 = 36 % of draws, which leaves entry 3.
    for (int pass = 0; pass < kEntries && taken < 0; ++pass) {
        const int k = pass < 3 ? order[pass] : kFallback;
        if (Random::Range(0, 100) < table[k].chance_of_award) taken = k;
    }
    if (taken < 0 || !table[taken].sprite_of_award) taken = kFallback;
    const AwardStruct& entry = table[taken];
    // The maximum itself is left out: 5 and 8 give 5, 6 or 7.
    return Award{entry.name_of_award, entry.sprite_of_award,
                 Random::Range(entry.count_of_award_min, entry.count_of_award_max)};
}

void Boxes::ShowAward(const AwardConstruct& display, const Award& award) const {
    if (display.award) display.award->SetActive(true);
    if (display.count) display.count->text = std::to_string(award.count);
    if (display.image) display.image->sprite = award.sprite_of_award;
}

void Boxes::HideAwards() const {
    if (award1.award) award1.award->SetActive(false);
    if (award2.award) award2.award->SetActive(false);
}
