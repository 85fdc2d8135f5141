// GiftAndRatingTest.cpp -- the daily gift by day of the month, and the rating request's one-time reward and link.
#include "economy/CanvasRate.h"
#include "economy/StorePage.h"
#include "platform/core/Application.h"
#include "tests/economy/EconomyFixture.h"

// These tests drive a bag over a settings store that outlives each Restart, so a later MakeBag
// reads what the previous run saved. Gift counts follow the stored day, while the rating flag
// decides whether the panel shows and whether coins are paid. The link tests check the store
// address, both as text and through the headless log.
TEST_F(EconomyTest, ANewDayOfTheMonthAddsOneGiftAndTheSameDayNone) {
    Bag& bag = *MakeBag();
    EXPECT_EQ(bag.GetCountGifts(), 1);
    EXPECT_TRUE(bag.gift_notif == nullptr || bag.gift_notif->activeSelf());
    Restart();
    EXPECT_EQ(MakeBag()->GetCountGifts(), 1);
    Restart();
    SetClock(6, 9, 0);
    EXPECT_EQ(MakeBag()->GetCountGifts(), 2);
    EXPECT_EQ(Settings::GetInt("Day"), 6);
    Restart();
    // Only the day of the month counts: the 6th of the next month gives nothing.
    EXPECT_EQ(MakeBag()->GetCountGifts(), 2);
}

TEST_F(EconomyTest, TheGiftNoticeShowsWhileGiftsRemain) {
    Bag& bag = *MakeBag();
    GameObject* dot = scene().CreateObject("Dot");
    bag.gift_notif = dot;
    // The first day's gift leaves the count at 1, so -1 reaches 0 and hides the dot; +2 then gives
    // 2 and shows it again.
    bag.IncreaseDecreaseGift(-1);
    EXPECT_FALSE(dot->activeSelf());
    bag.IncreaseDecreaseGift(+2);
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_EQ(bag.gift_text->text, "2");
}

TEST_F(EconomyTest, RatingPaysOnceOpensTheEncodedStorePageAndHidesThePanel) {
    Application::isHeadless = true;
    Bag& bag = *MakeBag();
    bag.Bundle_id = "com.blockwild.game&hl=en";
    bag.panel_RateApp->SetActive(true);
    bag.GetRate();
    // The second press must pay nothing: the balance stays at 150, not 300.
    bag.GetRate();
    EXPECT_EQ(bag.GetCountCoins(), 150);
    EXPECT_EQ(Settings::GetInt("Rate"), 1);
    EXPECT_FALSE(Shown(bag.panel_RateApp));
    // Headless, the link opener logs the address it would open.
    bool logged = false;
    // The id's own & and = must arrive as %26 and %3D, leaving the final &hl=ru as the page's own
    // parameter.
    for (const std::string& line : log_.lines)
        logged |= line.find("https://play.google.com/store/apps/details?id=com.blockwild.game%26hl%3Den&hl=ru") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(EconomyTest, TheRatingPanelAsksOnlyPlayersWhoCaughtSomethingAndHaveNotRated) {
    Serial::inv_count = 1;
    EXPECT_TRUE(Shown(MakeBag()->panel_RateApp));
    Restart();
    Settings::SetInt("Rate", 1);
    EXPECT_FALSE(Shown(MakeBag()->panel_RateApp));
    Restart();
    // The 1 stored for the previous case would hide the panel by itself, so it is cleared to let
    // the zero catch count decide.
    Settings::SetInt("Rate", 0);
    Serial::inv_count = 0;
    EXPECT_FALSE(Shown(MakeBag()->panel_RateApp));
}

TEST(StorePage, IdIsPercentEncodedSoItCannotAddParametersOrLeaveThePage) {
    EXPECT_EQ(StorePage::Url("com.blockwild.game"), "https://play.google.com/store/apps/details?id=com.blockwild.game&hl=ru");
    // The percent sign is escaped too, as %25, so text that already looks encoded is not decoded
    // into something else.
    EXPECT_EQ(StorePage::PercentEncode("a b/?#&=%~_-."), "a%20b%2F%3F%23%26%3D%25~_-.");
}

TEST_F(EconomyTest, TheMenuRatingPanelFlagsRatedAndHides) {
    Application::isHeadless = true;
    GameObject* panel = scene().CreateObject("Rate");
    auto* rate = panel->AddComponent<CanvasRate>();
    rate->Bundle_Id = "com.blockwild.game";
    rate->OnRate_button();
    EXPECT_EQ(Settings::GetInt("Rate"), 1);
    EXPECT_FALSE(panel->activeSelf());
}
