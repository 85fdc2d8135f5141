// ShopTest.cpp -- the shop carousel: the offer per tag, one item in the centre, growth, and buying by offer name.
#include <string>

#include "economy/ShopScript.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/Screen.h"
#include "tests/economy/EconomyFixture.h"

// The fixture lays out a trigger area at the centre of the carousel and items with colliders that
// tests place or move. Physics steps report which items overlap the area; the shop turns a single
// overlapping item's tag into the current offer and shows the buy button, while none or several
// give the null offer. Buying then passes the offer's price and amount to the bag.
class Shop : public EconomyTest {
protected:
    ShopScript* MakeShop() {
        MakeBag();
        // The overlap reports come from this system; without it no item would ever reach the
        // centre.
        test_->engine().AddSystem(std::make_unique<PhysicsSystem>());
        GameObject* selection = scene().CreateObject("Shop Selection");
        auto* area = selection->AddComponent<BoxCollider2D>();
        area->isTrigger = true;
        area->size = Vector2(100.0f, 100.0f);
        shop_ = selection->AddComponent<ShopScript>();
        shop_->bag = bag_;
        shop_->seredina = 0.0f;
        shop_->null_object.name = "null";
        const char* names[4] = {"Moblet Balls", "Eggs", "Energy", "Gift"};
        // Prices run from 100 to 103 and amounts from 5 to 8, all different, so a mixed-up offer
        // shows in the totals.
        for (int i = 0; i < 4; ++i) shop_->shop_OB[i] = ShopObject{names[i], 100 + i, 5 + i, {}};
        shop_->button_buy = scene().CreateObject("Buy Button");
        shop_->Coast_text = MakeText(*selection, "Price");
        Step();
        return shop_;
    }
    GameObject* Item(const std::string& tag, float x) {
        GameObject* g = scene().CreateObject(tag + " Item");
        g->tag = tag;
        g->transform().SetPosition(Vector3(x, 0.0f, 0.0f));
        g->transform().SetLocalScale(Vector3::one() * 0.8f);
        auto* c = g->AddComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = Vector2(220.0f, 220.0f);
        return g;
    }
    ShopScript* shop_ = nullptr;
};

TEST_F(Shop, EachTagOffersItsOfferAndAnyOtherTheBalls) {
    ShopScript& shop = *MakeShop();
    const std::pair<const char*, const char*> cases[] = {
        {"Ball", "Moblet Balls"}, {"Eggs", "Eggs"}, {"Energy", "Energy"}, {"Gift", "Gift"},
        {"null", "null"},         {"Untagged", "Moblet Balls"}, {"", "Moblet Balls"}, {"ball", "Moblet Balls"},
    };
    // Tags match by exact case, so "ball" reaches the balls through the fallback and not through a
    // match of its own.
    for (const auto& [tag, offer] : cases) EXPECT_EQ(shop.SetShopObiect(tag).name, offer) << tag;
}

TEST_F(Shop, OneItemInTheCentreIsTheOfferAndTwoAreNone) {
    ShopScript& shop = *MakeShop();
    GameObject* eggs = Item("Eggs", 0.0f);
    // At x 300 even the grown item stays clear of the area, whose edge is at 50.
    GameObject* gift = Item("Gift", 300.0f);
    Step(20);
    EXPECT_EQ(shop.now_set_SO.name, "Eggs");
    EXPECT_TRUE(shop.button_buy->activeSelf());
    EXPECT_EQ(shop.Coast_text->text, "101");
    // The centred item grows halfway per physics step toward a scale vector held at length 2.
    EXPECT_NEAR(eggs->transform().localScale().magnitude(), 2.0f, 0.05f);
    // The neighbour's edge (at rest scale 0.8, half width 88) reaches into the trigger.
    gift->transform().SetPosition(Vector3(120.0f, 0.0f, 0.0f));
    Step(4);
    EXPECT_EQ(shop.now_set_SO.name, "null");
    EXPECT_FALSE(shop.button_buy->activeSelf());
    // Leaving the trigger puts an item back to its resting scale.
    eggs->transform().SetPosition(Vector3(-600.0f, 0.0f, 0.0f));
    gift->transform().SetPosition(Vector3(600.0f, 0.0f, 0.0f));
    Step(4);
    EXPECT_EQ(eggs->transform().localScale(), Vector3::one() * 0.8f);
    EXPECT_EQ(shop.now_set_SO.name, "null");
}

TEST_F(Shop, AHiddenItemCountsAsGone) {
    ShopScript& shop = *MakeShop();
    GameObject* eggs = Item("Eggs", 0.0f);
    Step(4);
    // Confirms the item was the offer first; otherwise the null offer at the end would prove
    // nothing.
    ASSERT_EQ(shop.now_set_SO.name, "Eggs");
    // The item has not moved, so being deactivated must end the overlap by itself.
    eggs->SetActive(false);
    Step(2);
    EXPECT_EQ(shop.now_set_SO.name, "null");
}

TEST_F(Shop, AScreenWithNoWidthSkipsTheGrowthStep) {
    ShopScript& shop = *MakeShop();
    Screen::width = 0;
    GameObject* eggs = Item("Eggs", 0.0f);
    Step(4);
    // The width is shared state, so it is restored before the checks and later tests do not
    // inherit the zero.
    Screen::ResetToHeadless();
    EXPECT_EQ(eggs->transform().localScale(), Vector3::one() * 0.8f);
    // Only the growth is skipped; the overlap still selects the offer.
    EXPECT_EQ(shop.now_set_SO.name, "Eggs");
    EXPECT_TRUE(std::isfinite(shop.chastnoe));
}

TEST_F(Shop, BuyingGoesToThePurchaseOfTheOfferName) {
    ShopScript& shop = *MakeShop();
    bag_->SetCoins(1000);
    energy_->Inc_Dec_Energy(-3);
    for (int i = 0; i < 4; ++i) {
        // The offer is set directly and no step follows, so the trigger handling cannot replace it
        // before the purchase.
        shop.now_set_SO = shop.shop_OB[i];
        shop.OnBuyButton();
    }
    shop.now_set_SO = shop.null_object;
    // The null offer must buy nothing: the four purchases cost 406 in all, leaving 594 coins.
    shop.OnBuyButton();
    EXPECT_EQ(bag_->GetCountBalls(), 5 + 5);
    EXPECT_EQ(bag_->GetCountEggs(), 6);
    EXPECT_EQ(energy_->count_of_energy, 5);
    // One gift from the first day plus one bought; the offer's amount of 8 plays no part for
    // gifts.
    EXPECT_EQ(bag_->GetCountGifts(), 2);
    EXPECT_EQ(bag_->GetCountCoins(), 1000 - (100 + 101 + 102 + 103));
}

TEST(ShopScale, GrowsTowardTheCentreAndIsTheSameOnAnyScreenWidth) {
    EXPECT_GT(ShopScript::TargetScale(10.0f, 0.0f, 1.0f), ShopScript::TargetScale(200.0f, 0.0f, 1.0f));
    // An offset of 335 gives scale 1 at ratio 1 and at 1920/720 alike, so the last argument must
    // cancel out.
    EXPECT_NEAR(ShopScript::TargetScale(335.0f, 0.0f, 1.0f), 1.0f, 1e-4f);
    EXPECT_NEAR(ShopScript::TargetScale(335.0f, 0.0f, 1920.0f / 720.0f), 1.0f, 1e-4f);
    // Zero distance is the case where a division by the offset would give infinity.
    EXPECT_TRUE(std::isfinite(ShopScript::TargetScale(0.0f, 0.0f, 1.5f)));
}
