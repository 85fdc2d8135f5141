// TouchTrackerTest.cpp -- finger phases across frames, through the facade.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchTracker.h"
#include "tests/support/TestEngine.h"

namespace {

// Feeds a tracker that the test drives.
class TrackerSource : public InputSource {
public:
    // Public so that a test can queue finger events between frames; nothing reaches Input until
    // the next step samples this source.
    TouchTracker tracker;
    void Sample(InputFrame& frame, float) override { tracker.Collect(frame); }
};

// The input system takes the source as a unique_ptr, so src_ is only borrowed and must not be used
// once t_ is gone.
class TouchTrackerTest : public testing::Test {
protected:
    TouchTrackerTest() {
        auto* system = t_.engine().AddSystem(std::make_unique<InputSystem>());
        src_ = system->AddSource(std::make_unique<TrackerSource>());
    }
    // Steps the engine before reading, so each call uses up one frame and two calls in a row see
    // two different frames. With no touches the result is empty.
    std::vector<TouchPhase> PhasesNow() {
        t_.Step();
        std::vector<TouchPhase> phases;
        for (int i = 0; i < Input::touchCount(); ++i) phases.push_back(Input::GetTouch(i).phase);
        return phases;
    }

    TestEngine t_;
    TrackerSource* src_ = nullptr;
};

using P = std::vector<TouchPhase>;

TEST_F(TouchTrackerTest, FingerBeginsMovesStaysAndEnds) {
    src_->tracker.Down(0, {100, 200});
    t_.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 200));
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

    // No event was queued since the last step, so the finger is still listed but has not moved.
    EXPECT_EQ(PhasesNow(), P{TouchPhase::Stationary});

    src_->tracker.Move(0, {130, 260});
    t_.Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(130, 260));
    EXPECT_EQ(t.deltaPosition, Vector2(30, 60));

    // Up carries its own position, so the last delta runs from the previously reported point:
    // (140, 300) - (130, 260) = (10, 40).
    src_->tracker.Up(0, {140, 300});
    t_.Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, Vector2(140, 300));
    EXPECT_EQ(t.deltaPosition, Vector2(10, 40));

    EXPECT_EQ(PhasesNow(), P{}) << "an ended finger is gone the frame after";
}

TEST_F(TouchTrackerTest, TapWithinOneFrameShowsBothEnds) {
    src_->tracker.Down(3, {10, 10});
    // Both events land before a single step. A finger gets one phase per frame, so the end has to
    // wait for the following frame, with its own position kept apart from the starting one.
    src_->tracker.Up(3, {12, 50});
    t_.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10)) << "began where it went down";
    t_.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 50)) << "an upward swipe keeps its end point";
    EXPECT_EQ(PhasesNow(), P{});
}

TEST_F(TouchTrackerTest, TwoFingersKeepTheOrderTheyWentDown) {
    src_->tracker.Down(5, {1, 1});
    t_.Step();
    src_->tracker.Down(2, {2, 2});
    // Finger 5 went down a frame earlier and keeps index 0 although its id is higher. The extra
    // parentheses stop the macro from splitting the braced list at its comma.
    EXPECT_EQ(PhasesNow(), (P{TouchPhase::Stationary, TouchPhase::Began}));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    src_->tracker.Cancel(5);
    EXPECT_EQ(PhasesNow(), (P{TouchPhase::Canceled, TouchPhase::Stationary}));
    // The cancelled finger was reported once and then removed, so finger 2 has moved from index 1
    // to index 0.
    EXPECT_EQ(PhasesNow(), (P{TouchPhase::Stationary}));
}

TEST_F(TouchTrackerTest, FingerDownAgainBeforeItsEndIsReportedBeginsAfterIt) {
    src_->tracker.Down(0, {0, 0});
    t_.Step();
    src_->tracker.Up(0, {0, 0});
    // The same id goes down again while its end is still unreported. The new touch queues behind
    // that end instead of overwriting it, giving Ended in one frame and Began at (50, 50) in the
    // next.
    src_->tracker.Down(0, {50, 50});
    EXPECT_EQ(PhasesNow(), P{TouchPhase::Ended}) << "one report per finger per frame";
    EXPECT_EQ(PhasesNow(), P{TouchPhase::Began});
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 50));
}

TEST_F(TouchTrackerTest, MovesAndEndsOfUnknownFingersAreIgnored) {
    src_->tracker.Move(7, {1, 1});
    src_->tracker.Up(7, {1, 1});
    src_->tracker.Cancel(7);
    EXPECT_EQ(PhasesNow(), P{});
    // Asks the tracker itself, since an empty touch list alone would not show that no entry for
    // finger 7 was left behind.
    EXPECT_EQ(src_->tracker.fingerCount(), 0);
}

}  // namespace
