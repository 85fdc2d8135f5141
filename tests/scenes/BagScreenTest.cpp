// BagScreenTest.cpp -- the bag's objects in the world scene: wiring, clicks by name, and layout on both screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/Bag.h"
#include "economy/Boxes.h"
#include "economy/EconomyCatalogue.h"
#include "economy/EnergyScript.h"
#include "economy/ShopScript.h"
#include "economy/snaredex.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/scenes/WorldSceneFixture.h"

// One stepped frame comes before the checks because the portraits and dead markers are looked up
// at start, not stored in the scene. The test then compares what the player would see with the
// economy catalogue.
TEST(BagScreen, TheBagIsWiredToEveryPanelTextAndTableTheScreensNeed) {
    WorldSceneFixture w;
    w.Load();
    w.Step();
    Bag* bag = w.Find<Bag>();
    ASSERT_TRUE(bag);
    // The list holds the addresses of the bag's own references, so the loop looks at the fields
    // themselves. All eleven panels must exist and start hidden, or one would cover the world as
    // soon as the scene loads.
    for (const Ref<GameObject>* p : {&bag->panel_NotEnoughMoney, &bag->panel_NotEnoughEnergy, &bag->panel_AwardsForBattle,
                                     &bag->panel_RateApp, &bag->panel_NoMobletPlayer, &bag->panel_NotEnoughBallsInWorld,
                                     &bag->panel_NotEnoughBallsInCatch, &bag->panel_RewardedHealMoblet,
                                     &bag->panel_NotEnoughEggs, &bag->panel_NotEnoughStats, &bag->panel_NoAdvert}) {
        // A fatal check, because the next line follows the reference and an unwired panel would
        // crash there.
        ASSERT_TRUE(*p);
        EXPECT_FALSE((*p)->activeSelf()) << (*p)->name;
    }
    // sprite_tikkits is read at k and again nine places further on, so button 0 needs entries 0
    // and 9. The full set is only checked in its upper part.
    for (int k = 0; k < Bag::kButtons; ++k) {
        ASSERT_TRUE(bag->buttons_array_bag[k]);
        EXPECT_TRUE(bag->buttons__[k]) << "portrait of button " << k << " found at start";
        EXPECT_TRUE(bag->ads_sprite[k]) << "dead marker of button " << k << " found at start";
        EXPECT_TRUE(bag->sprite_tikkits[k] && bag->sprite_tikkits[k + 9] && bag->sprite_tikkits_full[k + 9]);
    }
    EXPECT_TRUE(bag->image_summoned);
    EXPECT_TRUE(bag->canv_this);
    ASSERT_TRUE(bag->es);
    EXPECT_EQ(bag->es->text_enrgy->text, "5");
    EXPECT_EQ(bag->text_balls.get(), nullptr);   // the HUD shows balls on the touch-controls side
    EXPECT_EQ(bag->balls_in_cf2->text, "5");
    EXPECT_EQ(bag->balls_in_shop->text, "5");
    EXPECT_EQ(bag->gift_text->text, "1");

    const EconomyCatalogue& c = EconomyCatalogue::Default();
    ShopScript* shop = w.Find<ShopScript>();
    ASSERT_TRUE(shop);
    // Names and prices are compared with the catalogue, not with literals, so a price can change
    // there without an edit here. Only the first item's name is pinned, since the click test
    // relies on it too.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shop->shop_OB[i].name, c.shop[i].name);
        EXPECT_EQ(shop->shop_OB[i].coast, c.shop[i].price);
    }
    EXPECT_EQ(shop->shop_OB[0].name, "Moblet Balls");
    Boxes* box = w.Find<Boxes>();
    ASSERT_TRUE(box);
    EXPECT_EQ(bag->box.get(), box);
    EXPECT_TRUE(box->box_anim) << "the box's open animation";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(box->awards[i].name_of_award, c.loot_box[i].name);
        EXPECT_FLOAT_EQ(box->awards[i].chance_of_award, c.loot_box[i].chance);
        EXPECT_TRUE(box->awards[i].sprite_of_award);
    }
}

TEST(BagScreen, ClicksByNameOpenTheBagBrowseTheShopAndBuy) {
    WorldSceneFixture w;
    w.Load();
    w.Step();
    Bag* bag = w.Find<Bag>();
    ShopScript* shop = w.Find<ShopScript>();
    // The click is queued for the next frame's time and the stepping then delivers it, so frames
    // must be at least 1. Widgets are found by object name, and renaming one in the scene breaks
    // this test.
    auto click = [&](const std::string& name, int frames) {
        w.script->Add({WorldSceneFixture::NextFrameTime(), ScriptedInputAction::Click, name, KeyCode::None, 0, {}, 0});
        w.Step(frames);
    };
    click("Bag Button", 1);
    EXPECT_TRUE(bag->snaredex->enabled());
    EXPECT_FALSE(bag->canv_this->enabled());
    click("Shop Tab", 6);
    EXPECT_EQ(shop->now_set_SO.name, "Moblet Balls");
    // The first purchase has to be refused, so this click must come before the coins are set. The
    // same button succeeds after SetCoins, which shows that the refusal depended on the balance
    // alone.
    click("Buy Button", 1);
    EXPECT_TRUE(bag->panel_NotEnoughMoney->activeSelf());
    click("Not Enough Money OK", 1);
    EXPECT_FALSE(bag->panel_NotEnoughMoney->activeSelf());
    bag->SetCoins(1000);
    click("Buy Button", 1);
    EXPECT_EQ(bag->GetCountBalls(), 5 + EconomyCatalogue::Default().shop[0].amount);
    // The current item is read only after sixty frames, which gives the carousel time to move on
    // to its second entry.
    click("Carousel Next", 60);
    EXPECT_EQ(shop->now_set_SO.name, "Eggs");
    click("Close Bag", 1);
    EXPECT_FALSE(bag->snaredex->enabled());
    EXPECT_TRUE(bag->canv_this->enabled());
}

namespace {

// Every shown widget that draws lies on the screen, and no two shown sibling widgets that draw
// overlap (a widget and its own children may).
void ExpectLaidOut(WorldSceneFixture& w, GameObject& root, Vector2 screen) {
    // An explicit stack replaces recursion. Each object taken from it has only its direct children
    // compared, so widgets under different parents are never tested against each other.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        std::vector<std::pair<GameObject*, Rect>> drawn;
        for (Transform* child : g->transform().children()) {
            GameObject& c = child->gameObject();
            // Skipping before the push leaves out the hidden child's whole subtree as well.
            if (!c.activeInHierarchy()) continue;
            // Pushed before the drawing test, so a plain container that draws nothing still has
            // its children visited.
            stack.push_back(&c);
            // A toggle draws its own box.
            if ((!c.GetComponent<Graphic>() && !c.GetComponent<Toggle>()) || !c.GetComponent<RectTransform>()) continue;
            const std::optional<Rect> r = w.ui->ScreenRectOf(c);
            // A fatal check inside a void helper ends the helper only; the calling test carries on
            // with its next page or panel.
            ASSERT_TRUE(r) << c.name;
            // Half a pixel of slack absorbs rounding: on a screen 1280 wide a right edge at 1280.4
            // passes and one at 1280.6 fails.
            EXPECT_GE(r->x, -0.5f) << c.name;
            EXPECT_GE(r->y, -0.5f) << c.name;
            EXPECT_LE(r->x + r->width, screen.x + 0.5f) << c.name;
            EXPECT_LE(r->y + r->height, screen.y + 0.5f) << c.name;
            for (const auto& [other, rect] : drawn)
                EXPECT_FALSE(r->Overlaps(rect)) << c.name << " overlaps " << other->name << " under " << g->name;
            // Added after the comparisons, so a widget never meets its own rectangle and each pair
            // is tested once: three children give 0 + 1 + 2 = 3 checks.
            drawn.emplace_back(&c, *r);
        }
    }
}

}  // namespace

TEST(BagScreen, PagesAndPanelsFitLandscapeAndPortraitScreensWithoutOverlap) {
    for (const Vector2 screen : {Vector2(1280.0f, 720.0f), Vector2(720.0f, 1280.0f)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
        WorldSceneFixture w;
        // The static screen size and the UI system's size are both set before Load, so start-up
        // code that reads either one sees the size under test.
        Screen::width = static_cast<int>(screen.x);
        Screen::height = static_cast<int>(screen.y);
        w.ui->SetScreenSize(screen);
        w.Load();
        w.Step();
        Bag* bag = w.Find<Bag>();
        // Fill what is shown only with content: a caught creature, an open box, the award panel.
        bag->SetButtonMetod();
        GameObject* screenObj = &bag->snaredex->gameObject();
        bag->OnBag();
        snaredex* tabs = w.Find<snaredex>();
        ASSERT_TRUE(tabs);
        // Each page is opened through the same tab object. Only the gift page also opens the box,
        // because its award widgets have to be showing to be measured.
        for (int page = 0; page < 3; ++page) {
            SCOPED_TRACE(page);
            if (page == 0) tabs->VKLADKA_SNAREDEX();
            if (page == 1) tabs->VKLADKA_SHOP();
            if (page == 2) {
                tabs->VKLADKA_GIFT();
                w.Find<Boxes>()->OpenBox();
            }
            w.Step(3);
            ExpectLaidOut(w, *screenObj, screen);
        }
        GameObject* panels = w.scene().Find("Bag Panels");
        for (Transform* t : panels->transform().children()) {
            // Exactly one panel is active at a time. The panels are siblings, so two showing
            // together could be reported as an overlap.
            for (Transform* o : panels->transform().children()) o->gameObject().SetActive(o == t);
            // Scale one measures the panel at full size, whatever scale it was left with.
            t->gameObject().transform().SetLocalScale(Vector3::one());
            ExpectLaidOut(w, *panels, screen);
        }
        // The size is static and outlives the fixture, so each pass puts the headless values back
        // for whatever runs next.
        Screen::ResetToHeadless();
    }
}
