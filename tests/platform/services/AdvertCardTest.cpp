// AdvertCardTest.cpp -- the full-screen card the window shows for the built-in provider.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/services/Adverts.h"
#include "platform/services/AdvertsSystem.h"
#include "tests/support/TestEngine.h"

namespace {

// The built-in advert provider is driven through its card: Show() puts the card up, frames count
// its seconds down, and CloseCard() and ClickCard() play the part of the user. A listener writes
// each callback into one log as a short string. Tests compare the whole log, so a missing,
// repeated or misplaced call fails as surely as a wrong one.
const std::string kKey = "ffffffffffffffffffffffffffffffffffffffffffffffff";

class Calls : public InterstitialListener, public RewardedVideoListener {
public:
    void OnInterstitialShown() override { log.push_back("I.Shown"); }
    void OnInterstitialClicked() override { log.push_back("I.Clicked"); }
    void OnInterstitialClosed() override { log.push_back("I.Closed"); }
    void OnRewardedVideoShown() override { log.push_back("R.Shown"); }
    void OnRewardedVideoFinished(double, const std::string&) override { log.push_back("R.Finished"); }
    // The flag decides between two strings, which lets the log show whether the video was played
    // out or skipped.
    void OnRewardedVideoClosed(bool finished) override { log.push_back(finished ? "R.Closed finished" : "R.Closed skipped"); }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class AdvertCardTest : public testing::Test {
protected:
    AdvertCardTest() {
        LocalAdvertSettings settings;
        // Chosen outright: left to the default, a run without a window would show no card.
        settings.presentation = AdPresentation::Card;
        settings.cardSeconds = 5.0f;
        system_ = t_.engine().AddSystem(std::make_unique<AdvertsSystem>(settings));
        Adverts::SetInterstitialCallbacks(&calls_);
        Adverts::SetRewardedVideoCallbacks(&calls_);
        Adverts::Initialize(kKey, AdKind::Interstitial | AdKind::RewardedVideo);
        // Gives the provider a frame between Initialize() and the first Show(), which the tests
        // require to succeed.
        t_.Step();
    }

    TestEngine t_;
    AdvertsSystem* system_ = nullptr;
    Calls calls_;
};

TEST_F(AdvertCardTest, RewardedVideoPlayedOutThenClosedEarnsTheReward) {
    ASSERT_TRUE(Adverts::Show(AdKind::RewardedVideo));
    // A reference, not a copy, so the checks further down see the card as the steps change it.
    const AdvertCard& card = system_->card();
    EXPECT_TRUE(card.visible) << "the card is up for this frame's drawing";
    EXPECT_EQ(card.kind, AdKind::RewardedVideo);
    EXPECT_EQ(card.secondsLeft, 5.0f);
    EXPECT_EQ(card.title, "Rewarded video (test)");
    t_.Step();
    EXPECT_EQ(calls_.log, (Log{"R.Shown"}));
    // About 0.5 s of the 5 remain; the bounds below leave room for a frame more or less.
    t_.StepSeconds(4.5);
    EXPECT_GT(card.secondsLeft, 0.4f);
    EXPECT_LT(card.secondsLeft, 0.6f);
    EXPECT_FALSE(card.completed);
    // More time passes than is left, and secondsLeft stops at 0 instead of going negative.
    t_.StepSeconds(1.0);
    EXPECT_TRUE(card.completed);
    EXPECT_EQ(card.secondsLeft, 0.0f);
    EXPECT_TRUE(card.visible) << "a played-out video waits for the close button";
    EXPECT_EQ(calls_.log, (Log{"R.Shown", "R.Finished"}));
    // Only asks for the close. The frame after it hides the card and reports it as finished,
    // because the countdown had completed.
    system_->CloseCard();
    EXPECT_TRUE(card.visible) << "closing is answered at the start of the next frame";
    t_.Step();
    EXPECT_FALSE(card.visible);
    EXPECT_EQ(calls_.log, (Log{"R.Shown", "R.Finished", "R.Closed finished"}));
}

TEST_F(AdvertCardTest, RewardedVideoClosedEarlyIsSkipped) {
    ASSERT_TRUE(Adverts::Show(AdKind::RewardedVideo));
    // Only 2 of the 5 seconds are played, so no finished call comes before the close.
    t_.StepSeconds(2.0);
    system_->CloseCard();
    t_.Step();
    EXPECT_FALSE(system_->card().visible);
    EXPECT_EQ(calls_.log, (Log{"R.Shown", "R.Closed skipped"}));
    // Nothing more arrives for it later.
    t_.StepSeconds(6.0);
    EXPECT_EQ(calls_.log, (Log{"R.Shown", "R.Closed skipped"}));
}

TEST_F(AdvertCardTest, InterstitialClosesByItselfWhenItsTimeIsUp) {
    ASSERT_TRUE(Adverts::Show(AdKind::Interstitial));
    EXPECT_EQ(system_->card().title, "Advertisement (test)");
    t_.Step();
    // A click is reported but leaves the card up; it still runs for its full time.
    system_->ClickCard();
    t_.StepSeconds(4.0);
    EXPECT_TRUE(system_->card().visible);
    // Brings the total past 5 s. An interstitial then closes unasked, where a rewarded video would
    // wait for the button.
    t_.StepSeconds(1.5);
    EXPECT_FALSE(system_->card().visible);
    EXPECT_EQ(calls_.log, (Log{"I.Shown", "I.Clicked", "I.Closed"}));
    // The next interstitial is cached again.
    t_.Step();
    EXPECT_TRUE(Adverts::IsLoaded(AdKind::Interstitial));
}

TEST_F(AdvertCardTest, CardCountsUnscaledTimeWhileTheGameIsPaused) {
    // Scaled time stands still from here on, so a countdown based on it would never reach 0.
    Time::timeScale = 0.0f;
    ASSERT_TRUE(Adverts::Show(AdKind::Interstitial));
    t_.StepSeconds(5.5);
    Time::timeScale = 1.0f;
    EXPECT_FALSE(system_->card().visible);
    EXPECT_EQ(calls_.log, (Log{"I.Shown", "I.Closed"}));
}

TEST(AdvertCardPresentation, AutoUsesTheCardOnlyInAWindow) {
    // The flag is global, so it is saved here and put back after the loop for the tests that
    // follow.
    const bool saved = Application::isHeadless;
    for (bool headless : {true, false}) {
        // Set before the system is created and the advert shown, so that both see this mode.
        Application::isHeadless = headless;
        TestEngine t;
        // No settings are passed, so the default presentation applies and follows the headless
        // flag.
        AdvertsSystem* s = t.engine().AddSystem(std::make_unique<AdvertsSystem>());
        Adverts::Initialize(kKey, AdKind::Interstitial);
        t.Step();
        // Showing succeeds in both modes; only the card depends on there being a window.
        ASSERT_TRUE(Adverts::Show(AdKind::Interstitial));
        EXPECT_EQ(s->card().visible, !headless);
    }
    Application::isHeadless = saved;
}

}  // namespace
