// BoxesTest.cpp -- the loot box: the draw against its table, opening, OK, doubling, and nothing lost on pause.
#include <array>
#include <map>
#include <string>

#include "economy/Boxes.h"
#include "platform/render/Sprite.h"
#include "tests/economy/EconomyFixture.h"

namespace {

std::shared_ptr<Sprite> AnySprite() { return std::make_shared<Sprite>(); }

std::array<AwardStruct, 4> Table(float c0, float c1, float c2, float c3) {
    return {AwardStruct{"Coins", AnySprite(), c0, 101, 50}, AwardStruct{"Balls", AnySprite(), c1, 6, 2},
            AwardStruct{"Eggs", AnySprite(), c2, 3, 1}, AwardStruct{"Gift", AnySprite(), c3, 2, 1}};
}

// The chance that entry k is the one drawn: each of the three first entries is tried in a
// uniformly shuffled order (the three-swap shuffle is not uniform, so its six orders are weighed
// by how often the swaps make them), then entry 3, which also takes every miss.
std::array<double, 4> Expected(const std::array<AwardStruct, 4>& t) {
    std::map<std::array<int, 3>, double> orders;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 3; ++c) {
                std::array<int, 3> o{0, 1, 2};
                std::swap(o[0], o[a]);
                std::swap(o[1], o[b]);
                std::swap(o[2], o[c]);
                orders[o] += 1.0 / 27.0;
            }
    std::array<double, 4> p{};
    for (const auto& [order, weight] : orders) {
        double miss = 1.0;
        for (int k : order) {
            const double hit = t[k].chance_of_award / 100.0;
            p[k] += weight * miss * hit;
            miss *= 1.0 - hit;
        }
        p[3] += weight * miss;
    }
    return p;
}

}  // namespace

TEST(BoxesDraw, FrequenciesOver10000SeededOpensMatchTheTable) {
    Random::InitState(2024);
    const auto table = Table(55, 45, 20, 100);
    const std::array<double, 4> p = Expected(table);
    std::array<int, 4> seen{};
    const int n = 10000;
    for (int i = 0; i < n; ++i) {
        const Award a = Boxes::GenerateAward(table);
        for (int k = 0; k < 4; ++k)
            if (a.name_of_award == table[k].name_of_award) {
                ++seen[k];
                EXPECT_GE(a.count, table[k].count_of_award_min);
                EXPECT_LT(a.count, table[k].count_of_award_max);
            }
    }
    double chi2 = 0.0;
    for (int k = 0; k < 4; ++k) {
        const double e = p[k] * n;
        ASSERT_GT(e, 5.0);
        chi2 += (seen[k] - e) * (seen[k] - e) / e;
    }
    // 3 degrees of freedom: 16.27 is the 0.1 % critical value.
    EXPECT_LT(chi2, 16.27) << seen[0] << " " << seen[1] << " " << seen[2] << " " << seen[3];
}

TEST(BoxesDraw, EntryThreeIsTheFallbackAndAChanceOfZeroNeverWins) {
    Random::InitState(7);
    // The three first entries never hit: every draw is entry 3, whatever its own roll.
    const auto table = Table(0, 0, 0, 0);
    for (int i = 0; i < 2000; ++i) EXPECT_EQ(Boxes::GenerateAward(table).name_of_award, "Gift");
    // An entry without a sprite falls back to entry 3 too.
    auto unsprited = Table(100, 100, 100, 100);
    for (int k = 0; k < 3; ++k) unsprited[k].sprite_of_award = nullptr;
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Boxes::GenerateAward(unsprited).name_of_award, "Gift");
}

TEST(BoxesDraw, TheShuffleAlwaysHoldsEachEntryOnce) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        std::array<int, 3> o = Boxes::CreateIntMassiv();
        std::sort(o.begin(), o.end());
        EXPECT_EQ(o, (std::array<int, 3>{0, 1, 2}));
    }
}

class LootBox : public EconomyTest {
protected:
    Boxes* MakeBox() {
        MakeBag();
        GameObject* page = scene().CreateObject("Gift Page");
        box_ = page->AddComponent<Boxes>();
        box_->bag = bag_;
        box_->awards = {AwardStruct{"Coins", AnySprite(), 100, 11, 10}, AwardStruct{"Coins", AnySprite(), 100, 11, 10},
                        AwardStruct{"Coins", AnySprite(), 100, 11, 10}, AwardStruct{"Coins", AnySprite(), 100, 11, 10}};
        box_->off_on_Gift = scene().CreateObject("Open Gift", &page->transform());
        box_->buttons = scene().CreateObject("Gift Buttons", &page->transform());
        bag_->box = box_;
        bag_->tutor_is_gone = false;
        Step(2);
        return box_;
    }
    Boxes* box_ = nullptr;
};

TEST_F(LootBox, OpeningSpendsAGiftAndOkGrantsBothAwardsOnce) {
    Boxes& box = *MakeBox();
    EXPECT_TRUE(box.off_on_Gift->activeSelf());
    EXPECT_FALSE(box.buttons->activeSelf());
    box.OpenBox();
    EXPECT_EQ(bag_->GetCountGifts(), 0);
    EXPECT_FALSE(box.ok_set);
    EXPECT_TRUE(box.buttons->activeSelf());
    EXPECT_FALSE(box.off_on_Gift->activeSelf());
    // Open again while open: nothing.
    bag_->IncreaseDecreaseGift(1);
    box.OpenBox();
    EXPECT_EQ(bag_->GetCountGifts(), 1);
    box.OnOkButton();
    EXPECT_EQ(bag_->GetCountCoins(), 20);
    box.OnOkButton();
    EXPECT_EQ(bag_->GetCountCoins(), 20);
    EXPECT_TRUE(box.off_on_Gift->activeSelf());
    EXPECT_FALSE(box.buttons->activeSelf());
}

TEST_F(LootBox, WithoutAGiftTheBoxStaysShutAndItsControlHidden) {
    Boxes& box = *MakeBox();
    bag_->IncreaseDecreaseGift(-1);
    box.CheckOnOff();
    EXPECT_FALSE(box.off_on_Gift->activeSelf());
    box.OpenBox();
    EXPECT_TRUE(box.ok_set);
}

TEST_F(LootBox, TheDoubleAdvertDoublesOnceAfterItsDelay) {
    Boxes& box = *MakeBox();
    box.OpenBox();
    bag_->Rewarded_Double_Awards();
    AnswerAdverts();
    EXPECT_EQ(box.awards_now[0].count, 10);
    StepSeconds(0.31);
    EXPECT_EQ(box.awards_now[0].count, 20);
    box.OnDoubleRewardButton();
    EXPECT_EQ(box.awards_now[0].count, 20);
    box.OnOkButton();
    EXPECT_EQ(bag_->GetCountCoins(), 40);
}

TEST_F(LootBox, AnOpenBoxIsGrantedWhenTheGamePausesOrCloses) {
    Boxes& box = *MakeBox();
    box.OpenBox();
    bag_->Pause(true);
    EXPECT_EQ(bag_->GetCountCoins(), 20);
    EXPECT_TRUE(box.ok_set);
    bag_->Pause(false);
    bag_->IncreaseDecreaseGift(1);
    box.OpenBox();
    // Doubled by an advert, then closed inside the 0.3 s: granted doubled.
    bag_->Rewarded_Double_Awards();
    AnswerAdverts();
    Restart();
    EXPECT_EQ(MakeBag()->GetCountCoins(), 60);
}
