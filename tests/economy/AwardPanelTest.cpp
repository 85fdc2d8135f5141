// AwardPanelTest.cpp -- the battle award panel: OK, double then OK, grants once, settled on pause and quit.
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/economy/EconomyFixture.h"

// Checks that the two awards of a fight are paid exactly once, whether the player presses OK,
// doubles first, or leaves the panel open when the game pauses or quits. ReadyBag adds the panel's
// widgets to the fixture's bag, SetAward_For_Battle fills and opens the panel, and OK, pause or
// quit settles it. Doubling waits for a finished video and changes the counts shown; the counters
// move only at settlement. The store outlives Restart, so amounts granted at quit are read back
// through a second bag.
class AwardPanel : public EconomyTest {
protected:
    // A bag with the award panel's widgets, past the tutorial, adverts loaded.
    Bag* ReadyBag() {
        MakeBag();
        GameObject* panel = scene().CreateObject("Awards Panel", &bag_->transform().gameObject().transform());
        // Starts hidden, so that a panel seen open later was opened by SetAward_For_Battle.
        panel->SetActive(false);
        bag_->panel_AwardsForBattle = panel;
        for (int i = 0; i < 2; ++i) {
            Image* image = scene().CreateObject("Award", &panel->transform())->AddComponent<Image>();
            // The text is made a child of its image because CountText looks it up from there.
            MakeText(image->gameObject(), "Count");
            bag_->image_awards[i] = image;
        }
        bag_->button_Ok_DoubleRewardBattle = scene().CreateObject("OK", &panel->transform())->AddComponent<Button>();
        bag_->button_Reward_DoubleRewardBattle = scene().CreateObject("Double", &panel->transform())->AddComponent<Button>();
        // False stands for a finished tutorial; otherwise no interstitial would be shown after OK.
        bag_->tutor_is_gone = false;
        Step(2);
        return bag_;
    }
    Text* CountText(int i) { return bag_->image_awards[i]->GetComponentInChildren<Text>(true); }
};

TEST_F(AwardPanel, OkGrantsBothAwardsThenShowsAnInterstitialAndClosesThePanel) {
    Bag& bag = *ReadyBag();
    bag.SetAward_For_Battle("Coins", nullptr, 40, "Points", nullptr, 2);
    EXPECT_TRUE(Shown(bag.panel_AwardsForBattle));
    EXPECT_EQ(CountText(0)->text, "40");
    EXPECT_EQ(CountText(1)->text, "2");
    bag.OnOkAwardBattle();
    EXPECT_EQ(bag.GetCountCoins(), 40);
    // "Points" are paid into the stat points, which are stored under the key "Stats".
    EXPECT_EQ(bag.GetAllCountStats(), 2);
    EXPECT_EQ(Settings::GetInt("Stats"), 2);
    EXPECT_FALSE(Shown(bag.panel_AwardsForBattle));
    EXPECT_EQ(bag.panel_AwardsForBattle->transform().localScale(), Vector3::zero());
    AnswerAdverts();
    EXPECT_EQ(bag.interstitialsShown(), 1);
    // A second OK (a double press) grants nothing more.
    bag.OnOkAwardBattle();
    EXPECT_EQ(bag.GetCountCoins(), 40);
}

TEST_F(AwardPanel, DoublingThenOkGrantsTwiceTheCountsAndShowsNoInterstitial) {
    Bag& bag = *ReadyBag();
    bag.SetAward_For_Battle("Balls", nullptr, 3, "Eggs", nullptr, 1);
    bag.DoubleAwards_For_Battle();
    AnswerAdverts();
    EXPECT_EQ(CountText(0)->text, "6");
    EXPECT_EQ(CountText(1)->text, "2");
    EXPECT_FALSE(bag.button_Reward_DoubleRewardBattle->gameObject().activeSelf());
    // With the double button hidden, OK moves from x = -95 to the middle of the row.
    EXPECT_EQ(bag.button_Ok_DoubleRewardBattle->transform().localPosition(), Vector3(0.0f, -96.5f, 0.0f));
    // A second finished video must not compound the doubling.
    bag.DoubleAwards_For_Battle();
    AnswerAdverts();
    // Calls the doubling step directly, without a video, so the step itself has to refuse a second
    // run: 6 must not become 12.
    bag.SetDoubleAwardsForBattle();
    EXPECT_EQ(CountText(0)->text, "6");
    bag.OnOkAwardBattle();
    // A new game starts with 5 balls, and the doubled award adds 3 * 2 = 6.
    EXPECT_EQ(bag.GetCountBalls(), 5 + 6);
    EXPECT_EQ(bag.GetCountEggs(), 2);
    AnswerAdverts();
    EXPECT_EQ(bag.interstitialsShown(), 0);
    // The second request for doubling played no video at all.
    EXPECT_EQ(bag.rewardedShown(), 1);
    // The panel is laid out afresh for the next fight.
    EXPECT_TRUE(bag.button_Reward_DoubleRewardBattle->gameObject().activeSelf());
    EXPECT_EQ(bag.button_Ok_DoubleRewardBattle->transform().localPosition(), Vector3(-95.0f, -96.5f, 0.0f));
}

TEST_F(AwardPanel, AnOpenPanelIsGrantedAsOkWouldWhenTheGamePausesOrCloses) {
    Bag& bag = *ReadyBag();
    bag.SetAward_For_Battle("Coins", nullptr, 25, "Gift", nullptr, 1);
    bag.Pause(true);
    EXPECT_EQ(bag.GetCountCoins(), 25);
    // One gift from the new game plus the one awarded.
    EXPECT_EQ(bag.GetCountGifts(), 2);
    EXPECT_FALSE(Shown(bag.panel_AwardsForBattle));
    bag.Pause(false);

    // Left open on purpose, so that the quit inside Restart has to settle it. "Nothing" pays
    // nothing even with a count of 9.
    bag.SetAward_For_Battle("Coins", nullptr, 10, "Nothing", nullptr, 9);
    Restart();
    MakeBag();
    // The 25 coins granted at the pause plus the 10 granted at quit.
    EXPECT_EQ(bag_->GetCountCoins(), 35);
    EXPECT_EQ(bag_->GetCountGifts(), 2);
}

TEST_F(AwardPanel, UnknownAwardNamesGrantNothing) {
    Bag& bag = *ReadyBag();
    bag.What_Method_Use("Gems", 50);
    // Names are matched with their case: "coins" is not "Coins".
    bag.What_Method_Use("coins", 50);
    EXPECT_EQ(bag.GetCountCoins(), 0);
    EXPECT_EQ(bag.GetCountBalls(), 5);
}
