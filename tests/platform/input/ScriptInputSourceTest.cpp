// ScriptInputSourceTest.cpp -- playing a timeline through the engine, frame by frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/services/Screen.h"
#include "tests/support/TestEngine.h"

namespace {

// Notes, in its per-frame step, the frames in which the game would see each edge.
class Watcher : public Component {
public:
    // Frame numbers, one entry for each frame in which the edge was seen. Comparing with Frames{5}
    // thus checks both the frame and that the edge did not come twice.
    std::vector<int> jump_down, jump_up, action_down, e_down, mouse0_down, look_frames;
    // One value per frame; frames count from 1, so entry i belongs to frame i + 1.
    std::vector<float> horizontal;
    // Runs as a component's step and so sees the input as game code does, after the sources were
    // sampled for this frame.
    void Update() override {
        const int f = Time::frameCount;
        if (Input::GetButtonDown("Jump")) jump_down.push_back(f);
        if (Input::GetButtonUp("Jump")) jump_up.push_back(f);
        if (Input::GetKeyDown(KeyCode::Slash)) action_down.push_back(f);
        if (Input::GetKeyDown(KeyCode::E)) e_down.push_back(f);
        if (Input::GetMouseButtonDown(0)) mouse0_down.push_back(f);
        // Looks at x alone; a look with x = 0 would leave no entry.
        if (Input::GetAxis("Mouse X") != 0.0f) look_frames.push_back(f);
        horizontal.push_back(Input::GetAxis("Horizontal"));
    }
};

// Runs a script through the whole path: ScriptInputSource fills the frame, InputSystem works out
// the edges, and a Watcher in the scene reads them through Input.
class ScriptInputSourceTest : public testing::Test {
protected:
    ScriptInputSourceTest() {
        auto* system = t_.engine().AddSystem(std::make_unique<InputSystem>());
        script_ = system->AddSource(std::make_unique<ScriptInputSource>());
        watcher_ = t_.scene().CreateObject("watcher")->AddComponent<Watcher>();
    }

    // The two pointers below borrow from the engine and its scene.
    TestEngine t_;
    ScriptInputSource* script_ = nullptr;
    Watcher* watcher_ = nullptr;
};

using Frames = std::vector<int>;

TEST_F(ScriptInputSourceTest, StepsTakeEffectInTheFrameTheirTimeIsReached) {
    std::string error;
    ASSERT_TRUE(script_->LoadText("at 0.05 press Jump\n"
                                  "at 0.08 release Jump\n"
                                  "at 0.10 key 47\n"
                                  "at 0.10 key E\n"
                                  "at 0.12 look 5 -2\n"
                                  "at 0.15 mouse 0 click\n",
                                  &error))
        << error;
    // 20 frames reach 0.20 s, past the last step at 0.15, so an edge that came late or twice would
    // be recorded as well.
    t_.Step(20);
    // Frame n ends at n * 0.01 s, so "at 0.05" lands in frame 5.
    EXPECT_EQ(watcher_->jump_down, Frames{5});
    EXPECT_EQ(watcher_->jump_up, Frames{8});
    EXPECT_EQ(watcher_->action_down, Frames{10});
    EXPECT_EQ(watcher_->e_down, Frames{10});
    EXPECT_EQ(watcher_->look_frames, Frames{12}) << "a look lasts one frame";
    EXPECT_EQ(watcher_->mouse0_down, Frames{15});
    EXPECT_TRUE(script_->finished());
}

TEST_F(ScriptInputSourceTest, StepAtALateTimeStillLandsOnItsFrame) {
    // 1.5 s of 0.01 s frames sums to a hair under 1.5 in floating point.
    script_->Press(1.5f, "Jump");
    // A plain comparison of the summed time with 1.5 would fail in frame 150 and play the step in
    // 151, so the source has to allow some slack. The ten frames after it would show a late or
    // repeated press.
    t_.Step(160);
    EXPECT_EQ(watcher_->jump_down, Frames{150});
}

// The slack must not be too large either: a step played a frame early would share that frame with
// its neighbour, and the list would lack an entry. Key presses and lets go at once, so a fresh
// Down is due in each of the 1000 frames.
TEST_F(ScriptInputSourceTest, StepsAtEveryFrameTimeLandOnTheirOwnFrame) {
    // Summed 0.01 s frames drift from the decimal times; each step still lands on frame k.
    Frames expected;
    for (int k = 1; k <= 1000; ++k) {
        script_->Key(static_cast<float>(k) * 0.01f, KeyCode::E);
        expected.push_back(k);
    }
    t_.Step(1000);
    EXPECT_EQ(watcher_->e_down, expected);
}

// The axis is set once and the source reports it again in the frames that follow: 1 from frame 2,
// -0.5 from frame 4, and 0 from frame 6. Returning to rest takes a step of its own.
TEST_F(ScriptInputSourceTest, AxisHoldsUntilChanged) {
    script_->Axis(0.02f, "Horizontal", 1.0f).Axis(0.04f, "Horizontal", -0.5f).Axis(0.06f, "Horizontal", 0.0f);
    t_.Step(7);
    EXPECT_EQ(watcher_->horizontal, (std::vector<float>{0, 1, 1, -0.5f, -0.5f, 0, 0}));
}

// Frame 3 ends at 0.03 and frame 4 at 0.04, so both steps fall due in frame 4. Applying one after
// the other would leave the button up and lose the press; they have to be reported as a tap.
TEST_F(ScriptInputSourceTest, PressAndReleaseInOneFrameIsATap) {
    script_->Press(0.031f, "Jump").Release(0.032f, "Jump");
    t_.Step(6);
    EXPECT_EQ(watcher_->jump_down, Frames{4});
    EXPECT_EQ(watcher_->jump_up, Frames{4});
}

// The press was played in frame 1 and is still held in frame 2, so the release in frame 3 must not
// be taken for a tap, which would add a second Down.
TEST_F(ScriptInputSourceTest, ReleaseOfAnEarlierPressIsOnlyAnUp) {
    script_->Press(0.01f, "Jump").Release(0.03f, "Jump");
    t_.Step(5);
    EXPECT_EQ(watcher_->jump_down, Frames{1});
    EXPECT_EQ(watcher_->jump_up, Frames{3});
}

// The steps are added with times 0.05, 0.02 and 0.01. Calls in code may come in any order, unlike
// text, where a time earlier than the step before is an error.
TEST_F(ScriptInputSourceTest, StepsBuiltInCodeInAnyOrderPlayByTime) {
    script_->Key(0.05f, KeyCode::E).Key(0.02f, KeyCode::E).MoveMouse(0.01f, {64, 32});
    t_.Step(6);
    EXPECT_EQ(watcher_->e_down, (Frames{2, 5}));
    EXPECT_EQ(Input::mousePosition(), Vector3(64, 32, 0));
    // The latest time of the timeline, not that of the step added last, which is 0.01.
    EXPECT_EQ(script_->endTime(), 0.05f);
}

// Frame 2 has no step, and the finger that is down reads Stationary. Ended shows for one frame,
// and in frame 5 the touch is gone.
TEST_F(ScriptInputSourceTest, TouchesFromTheScriptGoThroughTheirPhases) {
    ASSERT_TRUE(script_->LoadText("at 0.01 touch 0 began 640 100\n"
                                  "at 0.03 touch 0 moved 650 400\n"
                                  "at 0.04 touch 0 ended 655 500\n"));
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 5; ++i) {
        t_.Step();
        // Canceled marks a frame without a touch in this list; the script itself cancels none.
        phases.push_back(Input::touchCount() ? Input::GetTouch(0).phase : TouchPhase::Canceled);
        // Frame 3, the move: (650 - 640, 400 - 100) = (10, 300).
        if (i == 2) {
            EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 300));
        }
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                               TouchPhase::Ended, TouchPhase::Canceled}));
    EXPECT_EQ(Input::touchCount(), 0);
}

// Fractions become pixels at playing time. With a height of 500 the swipe starts at 0.1 * 500 =
// 50, is 2/5 of the way in the third frame at (0.1 + 0.4 * 0.5) * 500 = 150, and ends at 0.6 * 500
// = 300.
TEST_F(ScriptInputSourceTest, SwipePlaysInPixelsOfTheScreenAsItIsThen) {
    Screen::width = 1000;
    Screen::height = 500;
    ASSERT_TRUE(script_->LoadText("at 0.01 swipe 0.5 0.1 0.5 0.6 0.05\n"));
    std::vector<Vector2> positions;
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 6; ++i) {
        t_.Step();
        ASSERT_EQ(Input::touchCount(), 1) << i;
        positions.push_back(Input::GetTouch(0).position);
        phases.push_back(Input::GetTouch(0).phase);
    }
    // The screen size is global state; it can go back before the checks because the positions were
    // already collected in pixels.
    Screen::ResetToHeadless();
    EXPECT_EQ(positions.front(), Vector2(500, 50));
    EXPECT_EQ(positions[2], Vector2(500, 150));
    EXPECT_EQ(positions.back(), Vector2(500, 300));
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(phases[1], TouchPhase::Moved);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
}

// The source hands the name, blanks included, to onLookAt and leaves finding the object to the
// handler. There is no call after frame 1 at 0.01 s and just one by frame 4, so the step is not
// repeated.
TEST_F(ScriptInputSourceTest, LookAtCallsTheGamesHandlerWithTheNameOnItsFrame) {
    std::vector<std::string> calls;
    script_->onLookAt = [&](const std::string& name) { calls.push_back(name); };
    ASSERT_TRUE(script_->LoadText("at 0.02 lookat Wild Bee\n"));   // the handler survives a load
    t_.Step();
    EXPECT_TRUE(calls.empty());
    t_.Step(3);
    EXPECT_EQ(calls, std::vector<std::string>{"Wild Bee"});
}

TEST_F(ScriptInputSourceTest, BadTextLeavesTheTimelineAlone) {
    script_->Press(0.01f, "Jump");
    std::string error;
    EXPECT_FALSE(script_->LoadText("at 0 press Jump\nat 1 fly\n", &error));
    EXPECT_EQ(error, "line 2: unknown action \"fly\" (axis, press, release, tap, key, keydown, keyup, look, "
                     "cursor, mouse, touch, swipe, lookat, click, clock)");
    EXPECT_EQ(script_->stepCount(), 1u);
}

TEST(ScriptInputSourceFile, LoadsAFileAndNamesItInErrors) {
    const std::string path = testing::TempDir() + "blockwild-input-script.txt";
    {
        // The inner scope closes the stream, so the text is written out before LoadFile reads it.
        std::ofstream f(path);
        f << "# scripted walk\nat 0.5 axis Vertical 1\nat 2 axis Vertical 0\n";
    }
    ScriptInputSource s;
    std::string error;
    EXPECT_TRUE(s.LoadFile(path, &error)) << error;
    EXPECT_EQ(s.stepCount(), 2u);
    {
        // Opening the file for output again empties it, so just the new text is left.
        std::ofstream f(path);
        f << "at 0.5 axis Vertical 1\nat 0.2 axis Vertical 0\n";
    }
    // The parser's message, with its line number, is passed on behind the path.
    EXPECT_FALSE(s.LoadFile(path, &error));
    EXPECT_EQ(error, path + ": line 2: time 0.2 is earlier than the step before it");
    std::remove(path.c_str());
    EXPECT_FALSE(s.LoadFile(path, &error));
    EXPECT_EQ(error, path + ": cannot read the input script");
    // A directory opens as a stream but is no script, not even an empty one.
    EXPECT_FALSE(s.LoadFile(testing::TempDir(), &error));
    EXPECT_EQ(error, testing::TempDir() + ": cannot read the input script");
    EXPECT_EQ(s.stepCount(), 2u);   // the timeline loaded before stays
}

}  // namespace

TEST(ScriptInputSourceDiscard, PlayedStepsGoWhileTheRestAndTheEndTimeStay) {
    ScriptInputSource s;
    s.Key(0.01f, KeyCode::Slash).Key(0.02f, KeyCode::E).Key(5.0f, KeyCode::Escape);
    InputFrame frame;
    // 0.03 is past the first two steps, so one sample plays both and they can be discarded; the
    // step at 5 still waits.
    s.Sample(frame, 0.03f);
    s.DiscardPlayed();
    EXPECT_FALSE(s.finished());
    EXPECT_FLOAT_EQ(s.endTime(), 5.0f);
    s.Sample(frame, 5.0f);
    EXPECT_TRUE(s.finished());
    // Everything has been played now, yet one step must stay, as endTime() still has to answer 5.
    s.DiscardPlayed();
    EXPECT_TRUE(s.finished());
    EXPECT_FLOAT_EQ(s.endTime(), 5.0f) << "the last step is kept";
    // A finished source can be given more steps; one not yet played makes finished() false again.
    s.Key(6.0f, KeyCode::E);
    EXPECT_FALSE(s.finished());
}
