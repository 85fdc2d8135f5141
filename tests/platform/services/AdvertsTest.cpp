// AdvertsTest.cpp -- the advert service: keys, loading, showing, outcomes, card, listeners.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/Adverts.h"
#include "platform/services/AdvertsSystem.h"
#include "tests/platform/services/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace {

// A key of the right shape; the game reads its own from configuration.
const std::string kKey = "0123456789abcdef0123456789ABCDEF0123456789abcdef";
// One mask for both kinds, so a single Initialize or SetAutoCache call covers them together.
constexpr AdKind kBoth = AdKind::Interstitial | AdKind::RewardedVideo;

// Records every callback with the frame it arrived in.
class Recorder : public InterstitialListener, public RewardedVideoListener {
public:
    void OnInterstitialLoaded(bool) override { Note("I.Loaded"); }
    void OnInterstitialFailedToLoad() override { Note("I.FailedToLoad"); }
    void OnInterstitialShown() override { Note("I.Shown"); }
    void OnInterstitialShowFailed() override { Note("I.ShowFailed"); }
    void OnInterstitialClicked() override { Note("I.Clicked"); }
    void OnInterstitialClosed() override { Note("I.Closed"); }
    void OnRewardedVideoLoaded(bool) override { Note("R.Loaded"); }
    void OnRewardedVideoFailedToLoad() override { Note("R.FailedToLoad"); }
    void OnRewardedVideoShown() override { Note("R.Shown"); }
    void OnRewardedVideoShowFailed() override { Note("R.ShowFailed"); }
    // The amount is cut to a whole number so that expectations stay plain strings: 150.0 is noted
    // as "R.Finished 150 Coins", and a fraction would not show.
    void OnRewardedVideoFinished(double amount, const std::string& name) override {
        Note("R.Finished " + std::to_string(static_cast<int>(amount)) + " " + name);
    }
    void OnRewardedVideoClosed(bool finished) override { Note(finished ? "R.Closed finished" : "R.Closed skipped"); }

    // Both lists grow together, so frames[i] is the frame in which calls[i] arrived.
    void Note(const std::string& what) {
        calls.push_back(what);
        frames.push_back(Time::frameCount);
    }
    void Clear() {
        calls.clear();
        frames.clear();
    }

    std::vector<std::string> calls;
    std::vector<int> frames;
};

using Calls = std::vector<std::string>;

// Gives each test its own engine with an advert system in it, and registers rec_ for both kinds
// before the test body runs. Tests act through the static Adverts calls, move time on with
// t_.Step(), and compare what rec_ has noted; system_ is there to change outcomes or read back
// what was stored. Since answers come on a later frame, a test has to step before it expects any
// callback.
class AdvertsTest : public testing::Test {
protected:
    // The test framework builds the fixture without arguments, hence the default. Presentation is
    // forced to Instant whatever is passed in, because the tests expect a show to be answered in
    // full by the next step.
    explicit AdvertsTest(LocalAdvertSettings settings = {}) {
        settings.presentation = AdPresentation::Instant;
        system_ = t_.engine().AddSystem(std::make_unique<AdvertsSystem>(settings));
        Adverts::SetInterstitialCallbacks(&rec_);
        Adverts::SetRewardedVideoCallbacks(&rec_);
    }
    // Initialised, both kinds loaded, callbacks so far forgotten.
    void Ready() {
        // The ASSERT macros leave the function they stand in with a bare return, so this helper
        // has to stay void.
        ASSERT_TRUE(Adverts::Initialize(kKey, kBoth));
        t_.Step();
        ASSERT_TRUE(Adverts::IsLoaded(AdKind::Interstitial));
        ASSERT_TRUE(Adverts::IsLoaded(AdKind::RewardedVideo));
        rec_.Clear();
    }

    // Declared first, so the engine exists before the system is added to it and, as members are
    // destroyed in reverse order, outlives rec_.
    TestEngine t_;
    // Not owned: the engine took the unique_ptr, and this pointer is good for as long as t_ lives.
    AdvertsSystem* system_ = nullptr;
    Recorder rec_;
};

TEST_F(AdvertsTest, InitialisingLoadsBothKindsOnTheNextFrame) {
    EXPECT_TRUE(Adverts::Initialize(kKey, kBoth));
    EXPECT_TRUE(Adverts::IsInitialized(AdKind::Interstitial));
    EXPECT_TRUE(Adverts::IsInitialized(AdKind::RewardedVideo));
    EXPECT_FALSE(Adverts::IsLoaded(AdKind::Interstitial)) << "loading takes until the next frame";
    EXPECT_TRUE(rec_.calls.empty());
    t_.Step();
    EXPECT_TRUE(Adverts::IsLoaded(AdKind::Interstitial));
    EXPECT_TRUE(Adverts::IsLoaded(AdKind::RewardedVideo));
    EXPECT_EQ(rec_.calls, (Calls{"I.Loaded", "R.Loaded"}));
    // Initialize ran before the first step, so the load finishes in frame 1, and both kinds report
    // in that same frame.
    EXPECT_EQ(rec_.frames, (std::vector<int>{1, 1}));
}

TEST_F(AdvertsTest, KeyIsTheOneTheGamePasses) {
    EXPECT_TRUE(Adverts::Initialize(kKey, AdKind::Interstitial));
    EXPECT_EQ(system_->appKey(), kKey);
}

TEST_F(AdvertsTest, MalformedKeyLeavesAdvertsOff) {
    LogCapture log;
    // The good key has 48 hex digits. These are empty, 47 digits, 49 digits, and 48 characters
    // whose first one is not a hex digit.
    for (const std::string& key : {std::string(), kKey.substr(1), kKey + "0",
                                   std::string("g123456789abcdef0123456789ABCDEF0123456789abcdef")}) {
        EXPECT_FALSE(Adverts::IsValidAppKey(key)) << key;
        EXPECT_FALSE(Adverts::Initialize(key, kBoth)) << key;
    }
    // Each of the four keys goes through two calls, yet there are only four lines in all.
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0].first, LogLevel::Error);
    EXPECT_EQ(log.lines[0].second.find(kKey.substr(1)), std::string::npos) << "the log never shows a key";
    // Extra steps give a load time to turn up, had one been started by a refused key.
    t_.Step(3);
    EXPECT_FALSE(Adverts::IsInitialized(AdKind::RewardedVideo));
    EXPECT_FALSE(Adverts::IsLoaded(AdKind::RewardedVideo));
    EXPECT_FALSE(Adverts::Show(AdKind::RewardedVideo));
    EXPECT_TRUE(rec_.calls.empty());
    // A refused key is not kept either.
    EXPECT_TRUE(system_->appKey().empty());
}

TEST_F(AdvertsTest, CallbacksArriveOnTheNextFrameNotInsideShow) {
    Ready();
    // Taken before Show, so the expected frame does not depend on how many steps Ready needed.
    const int frame = Time::frameCount;
    ASSERT_TRUE(Adverts::Show(AdKind::RewardedVideo));
    EXPECT_TRUE(rec_.calls.empty()) << "nothing is called back from inside Show";
    EXPECT_FALSE(Adverts::IsLoaded(AdKind::RewardedVideo)) << "the shown advert is used up";
    t_.Step();
    EXPECT_EQ(rec_.calls, (Calls{"R.Shown", "R.Finished 1 reward", "R.Closed finished"}));
    EXPECT_EQ(rec_.frames, (std::vector<int>{frame + 1, frame + 1, frame + 1}));
}

// Shows from a component's per-frame step, as the game does, and checks the frame of delivery.
class ShowsInUpdate : public Component {
public:
    // Doubles as the "not shown yet" mark: frame counts are never negative, so Update shows once
    // and then returns early.
    int frame_shown = -1;
    bool accepted = false;
    void Update() override {
        if (frame_shown >= 0) return;
        frame_shown = Time::frameCount;
        accepted = Adverts::Show(AdKind::Interstitial);
    }
};

TEST_F(AdvertsTest, ShowFromAComponentIsAnsweredAtTheStartOfTheNextFrame) {
    Ready();
    GameObject* go = t_.scene().CreateObject("bag");
    auto* shower = go->AddComponent<ShowsInUpdate>();
    t_.Step();
    ASSERT_TRUE(shower->accepted);
    EXPECT_TRUE(rec_.calls.empty());
    t_.Step();
    EXPECT_EQ(rec_.calls, (Calls{"I.Shown", "I.Closed"}));
    // Ready ends in frame 1, the component shows in frame 2, and both callbacks carry frame 3.
    EXPECT_EQ(rec_.frames, (std::vector<int>{shower->frame_shown + 1, shower->frame_shown + 1}));
}

TEST_F(AdvertsTest, ShowOutcomesGiveTheirCallbacks) {
    struct Case {
        AdKind kind;
        AdShowOutcome outcome;
        Calls calls;
    };
    // Interstitials have no reward, so Finished and Skipped look the same for them. A failed show
    // gives ShowFailed alone, with neither Shown nor Closed around it.
    const Case cases[] = {
        {AdKind::RewardedVideo, AdShowOutcome::Finished, {"R.Shown", "R.Finished 1 reward", "R.Closed finished"}},
        {AdKind::RewardedVideo, AdShowOutcome::Skipped, {"R.Shown", "R.Closed skipped"}},
        {AdKind::RewardedVideo, AdShowOutcome::Failed, {"R.ShowFailed"}},
        {AdKind::Interstitial, AdShowOutcome::Finished, {"I.Shown", "I.Closed"}},
        {AdKind::Interstitial, AdShowOutcome::Skipped, {"I.Shown", "I.Closed"}},
        {AdKind::Interstitial, AdShowOutcome::Failed, {"I.ShowFailed"}},
    };
    // Called once for the whole table: every later case relies on automatic caching to have an
    // advert of its kind ready again.
    Ready();
    for (const Case& c : cases) {
        system_->settings().show = c.outcome;
        ASSERT_TRUE(Adverts::IsLoaded(c.kind));
        ASSERT_TRUE(Adverts::Show(c.kind));
        t_.Step();
        // Compared before the second step, because the reload there can add a Loaded entry that is
        // no part of the outcome.
        EXPECT_EQ(rec_.calls, c.calls);
        // Automatic caching loads the next one a frame later.
        t_.Step();
        rec_.Clear();
    }
}

// The other tests see the defaults, 1 and "reward"; both are replaced here, so a default slipping
// through would fail the comparison.
TEST_F(AdvertsTest, FinishedRewardReportsTheConfiguredAmountAndName) {
    system_->settings().rewardAmount = 150;
    system_->settings().rewardName = "Coins";
    Ready();
    ASSERT_TRUE(Adverts::Show(AdKind::RewardedVideo));
    t_.Step();
    EXPECT_EQ(rec_.calls, (Calls{"R.Shown", "R.Finished 150 Coins", "R.Closed finished"}));
}

TEST_F(AdvertsTest, ShowWithoutALoadedAdvertFailsCleanly) {
    EXPECT_FALSE(Adverts::Show(AdKind::Interstitial)) << "not initialised";
    ASSERT_TRUE(Adverts::Initialize(kKey, kBoth));
    EXPECT_FALSE(Adverts::Show(AdKind::RewardedVideo)) << "still loading";
    t_.Step();
    rec_.Clear();
    ASSERT_TRUE(Adverts::Show(AdKind::RewardedVideo));
    EXPECT_FALSE(Adverts::Show(AdKind::RewardedVideo)) << "already used up";
    // The interstitial is loaded at this point; it is refused because the video accepted just
    // above has not been closed yet.
    EXPECT_FALSE(Adverts::Show(AdKind::Interstitial)) << "one advert at a time";
    t_.Step();
    // Only the accepted show is answered. The refused ones report through their return value and
    // add no ShowFailed.
    EXPECT_EQ(rec_.calls, (Calls{"R.Shown", "R.Finished 1 reward", "R.Closed finished"}));
}

TEST_F(AdvertsTest, FailedLoadReportsAndRetriesWhileCaching) {
    // Set before Initialize, so that the very first load already fails.
    system_->settings().load = AdLoadOutcome::Failed;
    system_->settings().retrySeconds = 1.0f;
    ASSERT_TRUE(Adverts::Initialize(kKey, AdKind::RewardedVideo));
    t_.Step();
    EXPECT_EQ(rec_.calls, (Calls{"R.FailedToLoad"}));
    EXPECT_FALSE(Adverts::Show(AdKind::RewardedVideo));
    t_.Step(5);
    EXPECT_EQ(rec_.calls, (Calls{"R.FailedToLoad"})) << "no show callback, no early retry";
    // Changed after the failure, so the later success shows that the retry looks at the current
    // setting and not at the one Initialize started with.
    system_->settings().load = AdLoadOutcome::Loaded;
    t_.StepSeconds(1.0);
    EXPECT_EQ(rec_.calls, (Calls{"R.FailedToLoad", "R.Loaded"}));
    EXPECT_TRUE(Adverts::IsLoaded(AdKind::RewardedVideo));
}

TEST_F(AdvertsTest, WithoutAutomaticCachingOnlyCacheLoads) {
    // Has to come before Initialize, which would otherwise start a load by itself.
    Adverts::SetAutoCache(kBoth, false);
    ASSERT_TRUE(Adverts::Initialize(kKey, AdKind::Interstitial));
    t_.Step(3);
    EXPECT_FALSE(Adverts::IsLoaded(AdKind::Interstitial));
    Adverts::Cache(AdKind::Interstitial);
    t_.Step();
    EXPECT_TRUE(Adverts::IsLoaded(AdKind::Interstitial));
    ASSERT_TRUE(Adverts::Show(AdKind::Interstitial));
    // The first step delivers the show's callbacks; the other two leave time for a reload that
    // must not come.
    t_.Step(3);
    EXPECT_FALSE(Adverts::IsLoaded(AdKind::Interstitial)) << "no reload after the show";
    // Switching caching back on starts a load.
    Adverts::SetAutoCache(AdKind::Interstitial, true);
    t_.Step();
    EXPECT_TRUE(Adverts::IsLoaded(AdKind::Interstitial));
}

TEST_F(AdvertsTest, DestroyedListenerIsNotCalled) {
    auto other = std::make_unique<Recorder>();
    // Replaces rec_ for rewarded videos only, so the two kinds have separate listeners from here
    // on.
    Adverts::SetRewardedVideoCallbacks(other.get());
    Ready();
    ASSERT_TRUE(Adverts::Show(AdKind::RewardedVideo));
    other.reset();   // the listener goes before the callbacks are due
    t_.Step();
    EXPECT_EQ(rec_.calls, Calls{}) << "rec_ listens to interstitials only now";
}

// A component that listens, as the game's bag does, and in one frame shows a video and has its
// object destroyed (a scene change right after the request).
class ListeningComponent : public Component, public RewardedVideoListener {
public:
    // Points to a counter in the test, since the component is gone by the time the count is
    // checked. It must be set before a close can arrive.
    int* closes = nullptr;
    bool show_and_go = false;
    void Update() override {
        if (!show_and_go) return;
        show_and_go = false;
        ASSERT_TRUE(Adverts::Show(AdKind::RewardedVideo));
        Destroy(&gameObject());
    }
    // The only callback overridden; the listener base supplies bodies for the rest.
    void OnRewardedVideoClosed(bool) override { ++*closes; }
};

TEST_F(AdvertsTest, ListenerDestroyedWithItsSceneObjectIsNotCalled) {
    int closes = 0;
    GameObject* go = t_.scene().CreateObject("bag");
    // Answers null once the object is destroyed, which the raw pointer could not tell.
    const Ref<GameObject> handle(go);
    auto* bag = go->AddComponent<ListeningComponent>();
    bag->closes = &closes;
    Adverts::SetRewardedVideoCallbacks(bag);
    Ready();
    bag->show_and_go = true;
    // Shows and is destroyed at the end of this frame, before the callbacks are due.
    t_.Step();
    // Confirms the object is already gone before the step in which the callbacks fall due; without
    // this, a count of zero would prove little.
    EXPECT_EQ(handle.get(), nullptr);
    t_.Step();
    EXPECT_EQ(closes, 0);
}

TEST_F(AdvertsTest, RepeatedInitialiseKeepsTheLoadedAdverts) {
    Ready();
    EXPECT_TRUE(Adverts::Initialize(kKey, kBoth));
    EXPECT_TRUE(Adverts::IsLoaded(AdKind::Interstitial));
    t_.Step();
    // The step would have brought Loaded callbacks if the second Initialize had started the loads
    // over.
    EXPECT_TRUE(rec_.calls.empty());
}

// Uses no fixture, so no AdvertsSystem is added to this engine. The static calls must then answer
// false, even when earlier tests in the same process had a system.
TEST(AdvertsWithoutProvider, EveryCallAnswersNothing) {
    TestEngine t;
    EXPECT_FALSE(Adverts::Initialize(kKey, kBoth));
    EXPECT_FALSE(Adverts::IsInitialized(AdKind::Interstitial));
    EXPECT_FALSE(Adverts::IsLoaded(AdKind::RewardedVideo));
    EXPECT_FALSE(Adverts::Show(AdKind::RewardedVideo));
}

// Both flags start out true, and the static calls change them on the system without Initialize
// having been called.
TEST(AdvertsSettings, TestingAndLocationCheckAreRecorded) {
    TestEngine t;
    AdvertsSystem* s = t.engine().AddSystem(std::make_unique<AdvertsSystem>());
    EXPECT_TRUE(s->testing());
    EXPECT_TRUE(s->locationPermissionCheck());
    Adverts::SetTesting(false);
    Adverts::DisableLocationPermissionCheck();
    EXPECT_FALSE(s->testing());
    EXPECT_FALSE(s->locationPermissionCheck());
}

}  // namespace
