// RosterTest.cpp -- the bag's roster half: buttons, selection, stat points, evolution, revival, summoning.
#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/economy/EconomyFixture.h"

// The fixture builds a bag with the full set of roster widgets and offers a catch that goes
// through the same two steps as the game. Tests then press the bag's buttons and read the results
// from the roster, the counters and the widgets. Calls to the creature in the world go through the
// bag's pAI callbacks, which tests replace with lambdas that record them. Sprites are distinct
// objects, so comparing pointers tells which portrait was chosen.
class Roster : public EconomyTest {
protected:
    Roster() { Serial().StartGame(); }

    // A completed catch as the game makes it: the roster entry, then the bag's button.
    void Catch(const std::string& name, bool evolved = false) {
        // Asking whether the creature exists is also what enters a new one, so the call has to
        // come before the button is added. A failed ASSERT returns from this helper only; the test
        // body carries on.
        ASSERT_FALSE(Serial().Is_tikkit_exist(name, evolved));
        bag_->SetButtonMetod();
    }

    // A bag with the roster widgets: nine buttons (portrait, dead marker), the selection's
    // area, texts and the summon button with its portrait.
    Bag* MakeRosterBag() {
        GameObject* holder = scene().CreateObject("Roster");
        for (int k = 0; k < Bag::kButtons; ++k) {
            GameObject* b = scene().CreateObject("Creature Button " + std::to_string(k), &holder->transform());
            scene().CreateObject("Portrait", &b->transform())->AddComponent<Image>();
            scene().CreateObject("Dead", &b->transform())->SetActive(false);
            // Buttons start hidden, so one that is seen active was shown by the bag itself.
            b->SetActive(false);
            buttons_[k] = b;
        }
        // The first half holds the ordinary portraits and the second half the evolved ones, so an
        // evolved creature's index is its species index plus kCount.
        for (int i = 0; i < 2 * MobletNames::kCount; ++i) {
            small_[i] = std::make_shared<Sprite>();
            large_[i] = std::make_shared<Sprite>();
        }
        for (auto& c : classes_) c = std::make_shared<Sprite>();
        Select = scene().CreateObject("Select", &holder->transform())->AddComponent<Button>();
        GameObject* summon = scene().CreateObject("Summon", &holder->transform());
        summonImage_ = scene().CreateObject("Summoned", &summon->transform())->AddComponent<Image>();
        summonImage_->gameObject().SetActive(false);
        GameObject* level = scene().CreateObject("Level", &holder->transform());
        GameObject* evolve = scene().CreateObject("Evolve", &level->transform());
        GameObject* revive = scene().CreateObject("Revive", &level->transform());
        Image* full = scene().CreateObject("Large", &holder->transform())->AddComponent<Image>();
        Image* cls = scene().CreateObject("Class", &holder->transform())->AddComponent<Image>();
        Image* ads = scene().CreateObject("Ads", &holder->transform())->AddComponent<Image>();

        // This starts the bag once without roster widgets; they are assigned afterwards and the
        // Start below runs again to fill them from the roster.
        MakeBag();
        // Wired after the first start, as if the scene had set them: start the roster half again.
        for (int k = 0; k < Bag::kButtons; ++k) bag_->buttons_array_bag[k] = buttons_[k];
        bag_->sprite_tikkits = small_;
        bag_->sprite_tikkits_full = large_;
        bag_->classes_sp = classes_;
        bag_->Select = Select;
        bag_->summon_button = summon->AddComponent<Button>();
        bag_->Level_Evolve = level;
        bag_->evolve_GM = evolve;
        bag_->res_GM = revive;
        bag_->sprite_full_rost_tikkit = full;
        bag_->class_image = cls;
        bag_->ads_summon = ads;
        for (int i = 0; i < 3; ++i) bag_->stats[i] = MakeText(*holder, "Stat");
        bag_->Start();
        return bag_;
    }

    // Refilled by each MakeRosterBag call, so after a restart these point to the new bag's widgets
    // and not to those of the previous run.
    std::array<GameObject*, Bag::kButtons> buttons_{};
    std::array<std::shared_ptr<Sprite>, 2 * MobletNames::kCount> small_, large_;
    std::array<std::shared_ptr<Sprite>, 3> classes_;
    Button* Select = nullptr;
    Image* summonImage_ = nullptr;
};

// A selection of -1 means no slot, and every button handler must cope with it. The eggs and stat
// points are granted first so that a handler cannot pass merely by running out of something to
// spend.
TEST_F(Roster, AnEmptyRosterShowsNoButtonSelectsNothingAndItsActionsDoNothing) {
    Bag& bag = *MakeRosterBag();
    for (GameObject* b : buttons_) EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(bag.now_button_bag, -1);
    EXPECT_FALSE(bag.Level_Evolve->activeSelf());
    EXPECT_FALSE(bag.sprite_full_rost_tikkit->gameObject().activeSelf());
    bag.Egs_Set(10);
    bag.IncreaseAllCountStats(2);
    bag.On_UP_Button_0();
    bag.StatsIncreaseButtons(0);
    std::string summoned;
    // The lambda writes to a local by reference; the string staying empty shows that no summon was
    // requested.
    bag.pAI.SummonCreature = [&](const std::string& n) { summoned = n; };
    bag.Select_Button();
    bag.Summon();
    // With no selection a stat point is refused without being spent.
    EXPECT_EQ(bag.GetAllCountStats(), 2);
    EXPECT_EQ(bag.GetCountEggs(), 10);
    EXPECT_EQ(summoned, "");
    EXPECT_FALSE(bag.summon_button->interactable);
}

TEST_F(Roster, ACatchShowsItsButtonOnlyAfterTheBagAddsItAndCompletesTheCount) {
    Bag& bag = *MakeRosterBag();
    ASSERT_FALSE(Serial().Is_tikkit_exist("Charm", false));
    EXPECT_FALSE(buttons_[0]->activeSelf());
    // The entry exists already, yet the count stays 0 until SetButtonMetod finishes the catch.
    EXPECT_EQ(Serial().Get_Inv_Now_Count(), 0);
    bag.SetButtonMetod();
    EXPECT_TRUE(buttons_[0]->activeSelf());
    EXPECT_EQ(Serial().Get_Inv_Now_Count(), 1);
    EXPECT_EQ(bag.buttons__[0]->sprite, small_[3]);   // Charm, species index 3
    Catch("Bat", true);
    // Bat is species 0 and evolved portraits begin at 9, so slot 1 shows index 9.
    EXPECT_EQ(bag.buttons__[1]->sprite, small_[0 + 9]);   // the evolved portrait
    // The next start shows both and selects slot 0.
    Restart();
    // The constructor started the game for the first run only, so the roster has to be started
    // again after a restart and before the new bag reads it.
    Serial().StartGame();
    Bag& again = *MakeRosterBag();
    EXPECT_TRUE(buttons_[0]->activeSelf() && buttons_[1]->activeSelf());
    EXPECT_FALSE(buttons_[2]->activeSelf());
    EXPECT_EQ(again.now_button_bag, 0);
    EXPECT_EQ(again.class_image->sprite, classes_[2]);   // Charm's class
    EXPECT_EQ(again.sprite_full_rost_tikkit->sprite, large_[3]);
}

TEST_F(Roster, StatButtonsSpendOnePointEachAndIndexThreeRaisesNothing) {
    Bag& bag = *MakeRosterBag();
    Catch("Eve");
    bag.OnButton_1(0);
    // With no points to spend, the press opens the refusal panel.
    bag.StatsIncreaseButtons(0);
    EXPECT_TRUE(Shown(bag.panel_NotEnoughStats));
    bag.IncreaseAllCountStats(4);
    bag.StatsIncreaseButtons(0);
    bag.StatsIncreaseButtons(1);
    bag.StatsIncreaseButtons(2);
    // The fourth point is taken although no stat rises: four points end at 0 while the three stats
    // each stand at 2.
    bag.StatsIncreaseButtons(3);
    const MobletStats s = Serial().GetStatsOfMobletForName("Eve");
    EXPECT_EQ(s.speed, 2);
    EXPECT_EQ(s.attack, 2);
    EXPECT_EQ(s.health, 2);
    EXPECT_EQ(bag.GetAllCountStats(), 0);
    // The spending is saved as well as held in memory.
    EXPECT_EQ(Settings::GetInt("Stats"), 0);
    EXPECT_EQ(bag.stats[0]->text, "2");
}

TEST_F(Roster, StatPointsReloadTheCreatureOutWhenItIsOfTheSelectedSpecies) {
    Bag& bag = *MakeRosterBag();
    Catch("Rat");
    bag.OnButton_1(0);
    bag.IncreaseAllCountStats(2);
    int reloads = 0;
    std::string out = "Bat";
    // Captured by reference, so changing the variable later changes which creature the bag
    // believes is out.
    bag.pAI.CurrentCreatureName = [&] { return out; };
    bag.pAI.ReloadCreatureStats = [&] { ++reloads; };
    // The creature out is a Bat while a Rat is selected, so the point is spent without a reload;
    // the next press, with a Rat out, makes the single reload.
    bag.StatsIncreaseButtons(1);
    out = "Rat";
    bag.StatsIncreaseButtons(1);
    EXPECT_EQ(reloads, 1);
}

TEST_F(Roster, EvolvingCostsThreeEggsExactlyOnce) {
    Bag& bag = *MakeRosterBag();
    Catch("Whisp");
    bag.OnButton_1(0);
    // One egg short of the price of three: the press is refused and these two eggs are kept.
    bag.Egs_Set(2);
    bag.On_UP_Button_0();
    EXPECT_TRUE(Shown(bag.panel_NotEnoughEggs));
    EXPECT_FALSE(Serial().GetEvolveStatusForName("Whisp"));
    bag.Egs_Set(5);
    int evolves = 0;
    bag.pAI.CurrentCreatureName = [] { return std::string("Whisp"); };
    bag.pAI.EvolveCreature = [&] { ++evolves; };
    bag.On_UP_Button_0();
    // After the first press 2 + 5 - 3 = 4 eggs remain, enough for another evolution, so it is the
    // evolved state that stops this second press.
    bag.On_UP_Button_0();
    EXPECT_EQ(bag.GetCountEggs(), 4);
    EXPECT_EQ(evolves, 1);
    const MobletStats s = Serial().GetStatsOfMobletForName("Whisp");
    EXPECT_TRUE(s.is_Evolve);
    EXPECT_EQ(s.attack, 4);
    // Whisp is species 6, so the button changes to the evolved portrait at index 15.
    EXPECT_EQ(bag.buttons__[0]->sprite, small_[6 + 9]);
    EXPECT_FALSE(bag.evolve_GM->activeSelf());
}

TEST_F(Roster, ReviveForEggsNeedsThreeEggsAndADeadCreature) {
    Bag& bag = *MakeRosterBag();
    Catch("Bulb");
    Catch("Bee");
    // False marks the creature as dead, which also shows the marker on its button.
    bag.SetLIveDeath("Bulb", false);
    EXPECT_TRUE(bag.ads_sprite[0]->activeSelf());
    // Selecting a dead creature names it as the one to revive, blocks the Select button and offers
    // the revive control.
    bag.OnButton_1(0);
    EXPECT_EQ(bag.kogo_resat, "Bulb");
    EXPECT_FALSE(bag.Select->interactable);
    EXPECT_TRUE(bag.res_GM->activeSelf());
    bag.Egs_Set(2);
    bag.Res_tikkitForEggs();
    EXPECT_TRUE(Shown(bag.panel_NotEnoughEggs));
    EXPECT_FALSE(Serial().is_ALIVE(0));
    bag.Egs_Set(4);
    // Opened by hand so that the check below can show a successful revival closing it.
    bag.panel_RewardedHealMoblet->SetActive(true);
    bag.Res_tikkitForEggs();
    EXPECT_TRUE(Serial().is_ALIVE(0));
    // 2 + 4 - 3 leaves 3, again the full price, so the unchanged count after the next press comes
    // from the creature being alive and not from a lack of eggs.
    EXPECT_EQ(bag.GetCountEggs(), 3);
    EXPECT_FALSE(bag.ads_sprite[0]->activeSelf());
    EXPECT_TRUE(bag.Select->interactable);
    EXPECT_FALSE(Shown(bag.panel_RewardedHealMoblet));
    // The creature named is alive now: a second press spends nothing.
    bag.Res_tikkitForEggs();
    EXPECT_EQ(bag.GetCountEggs(), 3);
}

TEST_F(Roster, SummonChoosesALivingCreatureAndOpensTheRevivePanelForADeadOne) {
    Bag& bag = *MakeRosterBag();
    Catch("Gloomer");
    Catch("Waterboy");
    std::string summoned;
    bool out = false;
    // An empty name stands for no creature out; the flag switches the answer between calls.
    bag.pAI.CurrentCreatureName = [&] { return out ? std::string("Gloomer") : std::string(); };
    bag.pAI.SummonCreature = [&](const std::string& n) { summoned = n; };
    bag.OnButton_1(1);
    // Highlighting slot 1 is not yet a choice for summoning; this press copies the selection to
    // the summon button, its portrait and index_summon.
    bag.Select_Button();
    EXPECT_TRUE(summonImage_->gameObject().activeSelf());
    EXPECT_TRUE(bag.summon_button->interactable);
    EXPECT_EQ(bag.index_summon, 1);
    EXPECT_EQ(summonImage_->sprite, small_[8]);
    bag.Summon();
    EXPECT_EQ(summoned, "Waterboy");
    // With a creature already out, nothing.
    summoned.clear();
    out = true;
    bag.Summon();
    EXPECT_EQ(summoned, "");
    out = false;
    // The chosen creature dies after it was chosen, so the summon button must react to the change
    // and Summon must check life again, opening the revive panel instead of calling out.
    bag.SetLIveDeath("Waterboy", false);
    EXPECT_TRUE(bag.ads_summon->gameObject().activeSelf());
    bag.Summon();
    EXPECT_EQ(summoned, "");
    EXPECT_TRUE(Shown(bag.panel_RewardedHealMoblet));
    EXPECT_EQ(bag.kogo_resat, "Waterboy");
}

TEST_F(Roster, OpeningAndClosingTheBagSwitchesTheCanvases) {
    Bag& bag = *MakeRosterBag();
    Catch("Bat");
    GameObject* screen = scene().CreateObject("Screen");
    bag.snaredex = screen->AddComponent<Canvas>();
    bag.snaredex->SetEnabled(false);
    GameObject* controls = scene().CreateObject("Controls");
    bag.cf_2 = controls->AddComponent<Canvas>();
    bag.canv_this = bag.GetComponent<Canvas>();
    // The selection is cleared by hand so that opening the bag has to pick slot 0 again, as there
    // is one creature to show.
    bag.now_button_bag = -1;
    bag.OnBag();
    EXPECT_TRUE(bag.snaredex->enabled());
    EXPECT_FALSE(bag.cf_2->enabled());
    EXPECT_EQ(bag.now_button_bag, 0);
    bag.OnBagClose();
    EXPECT_FALSE(bag.snaredex->enabled());
    EXPECT_TRUE(bag.cf_2->enabled());
}

TEST_F(Roster, TheTutorialRunsOnlyInAGameWithNothingCaught) {
    Bag& bag = *MakeRosterBag();
    for (int h = 0; h < Bag::kHints; ++h) {
        GameObject* hint = scene().CreateObject("Hint " + std::to_string(h));
        hint->SetActive(false);
        bag.tutorials[h] = hint;
    }
    // With nothing caught the first hint appears at once and tutor_is_gone becomes true, which
    // here marks the tutorial as running.
    bag.GameIsStart();
    EXPECT_TRUE(bag.tutor_is_gone);
    EXPECT_TRUE(bag.tutorials[0]->activeSelf());
    // Just past the first hint's five seconds, when the second replaces it; that one lasts six
    // more.
    StepSeconds(5.05);
    EXPECT_FALSE(bag.tutorials[0]->activeSelf());
    EXPECT_TRUE(bag.tutorials[1]->activeSelf());
    StepSeconds(6.05);
    EXPECT_FALSE(bag.tutorials[1]->activeSelf());

    Catch("Bat");
    bag.GameIsStart();
    EXPECT_FALSE(bag.tutor_is_gone);
    // The hints are removed once something is caught, and a frame is stepped before the references
    // are expected to read as empty.
    Step();
    for (const Ref<GameObject>& hint : bag.tutorials) EXPECT_FALSE(hint);
}
