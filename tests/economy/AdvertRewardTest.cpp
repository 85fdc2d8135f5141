// AdvertRewardTest.cpp -- rewarded videos and interstitials: each outcome for each reward, grants once, later frames.
#include <functional>
#include <string>

#include "economy/Boxes.h"
#include "tests/economy/EconomyFixture.h"

namespace {

// Runs the advert outcomes through the bag's reward requests and checks what is granted, in which
// frame, and which panels and pending names are left behind. A pass builds a bag, sets the outcome
// the adverts will give, makes the request, and lets AnswerAdverts step the two frames in which
// answer and grant arrive. Restart then quits the run and opens a new one on the same store
// directory, so counters and caught creatures carry over into the next pass while the bag and the
// advert settings do not. Expected values are therefore measured from what the pass started with,
// or from a state it sets first.
struct Outcome {
    AdShowOutcome show;
    bool grants;
    bool tellsThePlayer;   // the "no advert" panel
    const char* name;
};
// Closing early is the middle case: it earns nothing, yet the advert did play, so the player is
// not told that none was available.
const Outcome kOutcomes[] = {
    {AdShowOutcome::Finished, true, false, "finished"},
    {AdShowOutcome::Skipped, false, false, "closed early"},
    {AdShowOutcome::Failed, false, true, "failed"},
};

}  // namespace

class AdvertRewards : public EconomyTest {
protected:
    // The bag started and its adverts loaded (a load requested in one frame completes in the next).
    Bag* ReadyBag() {
        MakeBag();
        // MakeBag has already run the frame that wakes and starts the bag; these two let the loads
        // requested there complete.
        Step(2);
        return bag_;
    }
};

TEST_F(AdvertRewards, CoinsAndBallsAreGrantedOnlyForAFinishedVideoAndOnALaterFrame) {
    // Pairs a request with the counter it should raise, so that both rewards go through the same
    // checks.
    struct Reward {
        std::function<void(Bag&)> watch;
        std::function<int(Bag&)> read;
        int gain;
        const char* name;
    };
    const Reward rewards[] = {
        {[](Bag& b) { b.Watch_Rewarded_For_Coins(); }, [](Bag& b) { return b.GetCountCoins(); }, 150, "coins"},
        {[](Bag& b) { b.Watch_Rewarded_For_Balls(); }, [](Bag& b) { return b.GetCountBalls(); }, 5, "balls"},
    };
    for (const Reward& r : rewards)
        for (const Outcome& o : kOutcomes) {
            SCOPED_TRACE(std::string(r.name) + ", " + o.name);
            Bag& bag = *ReadyBag();
            // Set again in each pass, because Restart creates a new adverts system and the earlier
            // settings go with the old one.
            adverts_->settings().show = o.show;
            // The count survives Restart: the finished pass takes coins from 0 to 150, so the
            // "closed early" pass starts at 150 and must stay there.
            const int before = r.read(bag);
            r.watch(bag);
            EXPECT_EQ(r.read(bag), before) << "granted in the frame of the request";
            AnswerAdverts();
            EXPECT_EQ(r.read(bag), before + (o.grants ? r.gain : 0));
            EXPECT_EQ(Shown(bag.panel_NoAdvert), o.tellsThePlayer);
            EXPECT_EQ(bag.nagrada, "") << "the pending reward outlived its video";
            // A video closed early still counts as shown; only a failed one leaves the count at 0.
            EXPECT_EQ(bag.rewardedShown(), o.show == AdShowOutcome::Failed ? 0 : 1);
            // A later video chosen with no reward grants nothing again.
            adverts_->settings().show = AdShowOutcome::Finished;
            const int after = r.read(bag);
            // Gives the next advert time to load, so that the unchanged count below comes from the
            // missing reward and not from a missing video.
            Step(2);
            bag.ShowRewarded();
            AnswerAdverts();
            EXPECT_EQ(r.read(bag), after);
            // Destroys the engine that owns the bag, so the reference above must not be used after
            // this.
            Restart();
        }
}

TEST_F(AdvertRewards, AnAdvertThatCannotLoadIsRefusedAtOnceAndSaysSo) {
    // Must come before ReadyBag, whose frames are when the bag's adverts load.
    adverts_->settings().load = AdLoadOutcome::Failed;
    Bag& bag = *ReadyBag();
    bag.Watch_Rewarded_For_Coins();
    // No frame is stepped since the request, so the refusal has to happen inside the call itself.
    EXPECT_TRUE(Shown(bag.panel_NoAdvert));
    EXPECT_EQ(bag.nagrada, "");
    adverts_->settings().load = AdLoadOutcome::Loaded;
    StepSeconds(11.0);  // the retry loads it
    // The refused request must not be kept and paid by this video, which plays with no reward
    // chosen.
    bag.ShowRewarded();
    AnswerAdverts();
    EXPECT_EQ(bag.GetCountCoins(), 0);
}

TEST_F(AdvertRewards, ReviveInBattleCallsThePlayerControllerForAFinishedVideoOnly) {
    for (const Outcome& o : kOutcomes) {
        SCOPED_TRACE(o.name);
        Bag& bag = *ReadyBag();
        // Records order as well as presence: "res ok" needs exactly one revive call followed by
        // one OK call.
        std::string calls;
        bag.pAI.OnResButtonClick = [&] { calls += "res "; };
        bag.pAI.OnOkClick = [&] { calls += "ok"; };
        adverts_->settings().show = o.show;
        bag.Res_Tikkit_InBattle();
        // The flag must be down before the advert answers, whatever the outcome; ShowInters shows
        // nothing while it is false.
        EXPECT_FALSE(bag.showing_interst);
        AnswerAdverts();
        EXPECT_EQ(calls, o.grants ? "res ok" : "");
        Restart();
    }
}

TEST_F(AdvertRewards, ReviveForAnAdvertRevivesTheNamedCreatureAndHidesThePanel) {
    Serial().StartGame();
    // The query also records a species it does not find, so the Bee now sits in slot 0. This is
    // done once, before the loop, because the creature outlives each Restart.
    ASSERT_FALSE(Serial().Is_tikkit_exist("Bee", false));
    Serial().Increase_Count_Inv();
    for (const Outcome& o : kOutcomes) {
        SCOPED_TRACE(o.name);
        // A finished pass leaves the Bee alive, so each pass has to kill it again before asking
        // for a revive.
        Serial().Set_Death_Live(0, false);
        Bag& bag = *ReadyBag();
        // Pressing the button for slot 0 is what puts the creature's name in kogo_resat, which the
        // revive then reads.
        bag.OnButton_1(0);
        ASSERT_EQ(bag.kogo_resat, "Bee");
        bag.panel_RewardedHealMoblet->SetActive(true);
        adverts_->settings().show = o.show;
        bag.Rewarded_Res();
        AnswerAdverts();
        EXPECT_EQ(Serial().is_ALIVE(0), o.grants);
        // The panel stays open when nothing was revived.
        EXPECT_EQ(Shown(bag.panel_RewardedHealMoblet), !o.grants);
        Restart();
    }
}

TEST_F(AdvertRewards, ReviveIsRefusedUnlessTheNamedCreatureIsDead) {
    struct Case {
        const char* kogo;
        const char* what;
    };
    // The name outlives a revive, so the first case is what a second press of revive meets.
    const Case cases[] = {{"Bee", "a living creature"}, {"Rat", "a species not in the roster"}, {"", "no name"}};
    Serial().StartGame();
    ASSERT_FALSE(Serial().Is_tikkit_exist("Bee", false));   // caught alive in slot 0
    Serial().Increase_Count_Inv();
    for (const Case& c : cases)
        for (int eggs : {2, 6}) {
            SCOPED_TRACE(std::string(c.what) + ", eggs " + std::to_string(eggs));
            Bag& bag = *ReadyBag();
            // Egs_Set takes a change, not a total, and eggs carry over between passes: going from
            // 2 to 6 passes 4, and the next pass goes back with -4.
            bag.Egs_Set(eggs - bag.GetCountEggs());
            bag.kogo_resat = c.kogo;
            bag.panel_RewardedHealMoblet->SetActive(true);
            bag.Rewarded_Res();
            // Stepped although no video is expected, so that one started by mistake would have
            // time to show up in the count.
            AnswerAdverts();
            EXPECT_EQ(bag.rewardedShown(), 0) << "a video was played for nothing";
            EXPECT_EQ(bag.nagrada, "");
            EXPECT_FALSE(Shown(bag.panel_NoAdvert));
            // Paying with eggs must refuse the same cases, before it looks at the balance: neither
            // amount may be spent or bring up the panel.
            bag.Res_tikkitForEggs();
            EXPECT_EQ(bag.GetCountEggs(), eggs) << "eggs spent";
            EXPECT_FALSE(Shown(bag.panel_NotEnoughEggs)) << "asked for eggs where none are due";
            EXPECT_TRUE(Serial().is_ALIVE(0));
            EXPECT_EQ(Serial().Get_Inv_Now_Count(), 1);
            Restart();
        }
}

TEST_F(AdvertRewards, InterstitialsWaitForTheEndOfTheTutorialAndForTheirFlag) {
    Bag& bag = *ReadyBag();
    // A game with nothing caught runs the tutorial: no interstitial at all.
    bag.GameIsStart();
    // True means that the tutorial is still running, which is why later steps set it to false to
    // get past it.
    ASSERT_TRUE(bag.tutor_is_gone);
    bag.ShowInters();
    AnswerAdverts();
    EXPECT_EQ(bag.interstitialsShown(), 0);
    // The refusal comes before the announcement is logged, so the log stays empty as well.
    EXPECT_TRUE(log_.lines.empty());

    bag.tutor_is_gone = false;
    bag.showing_interst = false;
    bag.ShowInters();
    AnswerAdverts();
    EXPECT_EQ(bag.interstitialsShown(), 0);

    bag.showing_interst = true;
    bag.ShowInters();
    // Checked before the advert answers: the announcement belongs to the call. Exactly one line
    // also shows that the two refused calls logged nothing.
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_EQ(log_.lines[0], "REKLAMA 5 SEC");
    AnswerAdverts();
    EXPECT_EQ(bag.interstitialsShown(), 1);
    // An interstitial without an energy request grants nothing.
    EXPECT_EQ(energy_->count_of_energy, 5);
}

TEST_F(AdvertRewards, TheEnergyInterstitialRefillsAfterItClosesAndFailureClearsTheRequest) {
    for (const Outcome& o : kOutcomes) {
        SCOPED_TRACE(o.name);
        Bag& bag = *ReadyBag();
        // Energy holds at most 5 and stops at 0, so five spends empty it whatever the previous
        // pass left.
        for (int i = 0; i < 5; ++i) energy_->Inc_Dec_Energy(-1);
        adverts_->settings().show = o.show;
        bag.Rewarded_For_energy();
        EXPECT_EQ(bag.nagrada_for_intersticial, "Energy");
        AnswerAdverts();
        // Any close of an interstitial counts: it has no "finished"; the refill comes 0.3 s later.
        const bool closes = o.show != AdShowOutcome::Failed;
        EXPECT_EQ(bag.nagrada_for_intersticial, "");
        EXPECT_EQ(energy_->count_of_energy, 0);
        StepSeconds(0.31);
        EXPECT_EQ(energy_->count_of_energy, closes ? 5 : 0);
        EXPECT_EQ(Shown(bag.panel_NoAdvert), !closes);
        // A failed request is over: a later interstitial grants nothing.
        bag.showing_interst = true;
        bag.tutor_is_gone = false;
        adverts_->settings().show = AdShowOutcome::Finished;
        Step(2);
        bag.ShowInters();
        AnswerAdverts();
        StepSeconds(0.31);
        // Energy is already full after a closed advert, so it is the failed pass, still at 0, that
        // would reveal a stray refill.
        EXPECT_EQ(energy_->count_of_energy, closes ? 5 : 0);
        Restart();
    }
}

TEST_F(AdvertRewards, TheEnergyRefillDueWhenTheGameClosesIsGrantedThen) {
    Bag& bag = *ReadyBag();
    for (int i = 0; i < 5; ++i) energy_->Inc_Dec_Energy(-1);
    bag.Rewarded_For_energy();
    AnswerAdverts();
    ASSERT_EQ(energy_->count_of_energy, 0);
    // EndRun sends the quit to the scene before the last frame commits, which lets the pending
    // refill be granted and still reach the store.
    Restart();  // closed inside the 0.3 s
    MakeBag();
    // The clock has not moved from 10:20, so the catch-up at start adds nothing to 0; the 5 can
    // only be the refill.
    EXPECT_EQ(energy_->count_of_energy, 5);
}
