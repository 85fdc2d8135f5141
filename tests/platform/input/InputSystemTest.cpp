// InputSystemTest.cpp -- edges per frame, axes summed and clamped, buttons ORed, the facade.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "tests/platform/input/FakeInputSource.h"
#include "tests/support/TestEngine.h"

namespace {

// One engine with an InputSystem and two fake sources. A test sets report on a_ or b_, calls
// t_.Step() to run a frame, and reads the result through the static Input functions, which answer
// from the current InputSystem.
class InputSystemTest : public testing::Test {
protected:
    // AddSystem and AddSource take ownership and hand back a plain pointer of the concrete type,
    // so the pointers kept here must not outlive t_.
    InputSystemTest() {
        system_ = t_.engine().AddSystem(std::make_unique<InputSystem>());
        a_ = system_->AddSource(std::make_unique<FakeInputSource>());
        // Added second, so it writes after a_ within a frame; the mouse position test depends on
        // this order.
        b_ = system_->AddSource(std::make_unique<FakeInputSource>());
    }

    TestEngine t_;
    InputSystem* system_ = nullptr;
    FakeInputSource* a_ = nullptr;
    FakeInputSource* b_ = nullptr;
};

// The three answers for one button in one frame; the defaulted == lets a test compare a whole run
// of frames at once.
struct Reading {
    bool held, down, up;
    bool operator==(const Reading&) const = default;
};

Reading JumpNow() { return {Input::GetButton("Jump"), Input::GetButtonDown("Jump"), Input::GetButtonUp("Jump")}; }

// A hold has to be reported anew in each frame: the first frame in which HoldButton is not called
// counts as the release. Down and Up come from the change between a frame and the one before it.
TEST_F(InputSystemTest, ButtonDownAndUpLastExactlyOneFrame) {
    std::vector<Reading> seen;
    a_->report = nullptr;
    // A quiet frame comes first, so the Down that follows is seen to come from the press and not
    // from the start of the run.
    t_.Step();
    seen.push_back(JumpNow());
    a_->report = [](InputFrame& f) { f.HoldButton("Jump"); };
    for (int i = 0; i < 3; ++i) {
        t_.Step();
        seen.push_back(JumpNow());
    }
    a_->report = nullptr;
    for (int i = 0; i < 2; ++i) {
        t_.Step();
        seen.push_back(JumpNow());
    }
    const std::vector<Reading> expected = {
        {false, false, false},
        {true, true, false},     // pressed: Down in this frame only
        {true, false, false},
        {true, false, false},
        {false, false, true},    // released: Up in this frame only
        {false, false, false},
    };
    EXPECT_EQ(seen, expected);
}

// A tap begins and ends between two samples, so comparing held states alone would lose one of its
// edges. The frame has to report Down, Up and held together.
TEST_F(InputSystemTest, TapShorterThanAFrameReadsDownAndUpInOneFrame) {
    a_->report = [](InputFrame& f) {
        f.TapButton("Snareball");
        f.TapKey(KeyCode::Slash);
        f.TapMouseButton(1);
    };
    t_.Step();
    EXPECT_TRUE(Input::GetButtonDown("Snareball"));
    EXPECT_TRUE(Input::GetButtonUp("Snareball"));
    EXPECT_TRUE(Input::GetButton("Snareball"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Slash));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Slash));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    a_->report = nullptr;
    // Held goes from true to false here, which after an ordinary hold would be the release; after
    // a tap it must not give a second Up.
    t_.Step();
    EXPECT_FALSE(Input::GetButton("Snareball"));
    EXPECT_FALSE(Input::GetButtonDown("Snareball"));
    EXPECT_FALSE(Input::GetButtonUp("Snareball")) << "the tap's release was already reported";
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Slash));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
}

// Keys and mouse buttons follow the rule of named buttons: Down in the first held frame, just held
// in the next, Up in the first frame without the hold.
TEST_F(InputSystemTest, KeyAndMouseEdgesFollowTheHeldState) {
    a_->report = [](InputFrame& f) {
        f.HoldKey(KeyCode::Escape);
        f.HoldMouseButton(0);
    };
    t_.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    t_.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    a_->report = nullptr;
    t_.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

// Both sources add to all six axes in the same frame. The clamp applies to the sum: 0.7 + 0.6 =
// 1.3 reads 1. The mouse axes are exempt, as 3 + 4 must stay 7 or a fast movement would be cut
// short.
TEST_F(InputSystemTest, AxesOfAllSourcesAddAndClamp) {
    struct Case {
        const char* axis;
        float a, b, expected;
    };
    const Case cases[] = {
        {"Horizontal", 0.7f, 0.6f, 1.0f},        // clamped at 1
        {"Vertical", -0.7f, -0.6f, -1.0f},       // clamped at -1
        {"HorizontalMap", 0.5f, -0.25f, 0.25f},
        {"VerticalMap", 0.25f, 0.0f, 0.25f},
        {"Mouse X", 3.0f, 4.0f, 7.0f},           // a movement delta: not clamped
        {"Mouse Y", -6.0f, -1.5f, -7.5f},
    };
    a_->report = [&](InputFrame& f) {
        for (const Case& c : cases) f.AddAxis(c.axis, c.a);
    };
    b_->report = [&](InputFrame& f) {
        for (const Case& c : cases) f.AddAxis(c.axis, c.b);
    };
    t_.Step();
    for (const Case& c : cases) {
        EXPECT_EQ(Input::GetAxis(c.axis), c.expected) << c.axis;
        // Both readings give the full value in the first frame, so GetAxis does no smoothing over
        // time.
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.expected) << c.axis;
    }
    // "Horizontal" reads 1 in this very frame, so the trailing blank alone makes the difference:
    // names are matched exactly.
    EXPECT_EQ(Input::GetAxis("Horizontal "), 0.0f) << "an unknown name reads 0";
}

// Edges are taken from the combined state, not per source. Two sources pressing together give one
// press, and Up waits until the last of them lets go.
TEST_F(InputSystemTest, ButtonsOfSourcesCombineWithOr) {
    a_->report = [](InputFrame& f) { f.HoldButton("Jump"); };
    b_->report = [](InputFrame& f) { f.HoldButton("Jump"); };
    t_.Step();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    // One source lets go, the other still holds: no release yet.
    a_->report = nullptr;
    t_.Step();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonUp("Jump"));
    b_->report = nullptr;
    t_.Step();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
}

TEST_F(InputSystemTest, LastMousePositionWrittenWinsAndStays) {
    a_->report = [](InputFrame& f) { f.SetMousePosition({10, 20}); };
    b_->report = [](InputFrame& f) { f.SetMousePosition({300, 400}); };
    t_.Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 400, 0));
    // Unlike holds and axes, the position carries over when no source writes it.
    a_->report = b_->report = nullptr;
    t_.Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 400, 0)) << "the pointer stays where it was";
}

// With timeScale 0 a scaled clock would stand still, yet three frames of 0.01 s must bring the
// time handed to the sources to 0.03.
TEST_F(InputSystemTest, SourcesAreSampledAtTheStartOfEveryFrameWithUnscaledTime) {
    Time::timeScale = 0.0f;   // paused: the script clock still runs
    t_.Step(3);
    // The scale is global state, so it is set back before the checks.
    Time::timeScale = 1.0f;
    EXPECT_EQ(a_->samples, 3);
    EXPECT_FLOAT_EQ(a_->last_now, 0.03f);
    // b_ is not used after this line, as the system no longer holds it.
    system_->RemoveSource(b_);
    t_.Step();
    EXPECT_EQ(a_->samples, 4);
}

TEST_F(InputSystemTest, AnyKeyCoversKeysMouseAndButtons) {
    t_.Step();
    EXPECT_FALSE(Input::anyKey());
    for (int which = 0; which < 3; ++which) {
        a_->report = [which](InputFrame& f) {
            if (which == 0) f.HoldKey(KeyCode::E);
            if (which == 1) f.HoldMouseButton(2);
            if (which == 2) f.HoldButton("Jump");
        };
        t_.Step();
        EXPECT_TRUE(Input::anyKey()) << which;
        EXPECT_TRUE(Input::anyKeyDown()) << which;
        a_->report = nullptr;
        // The empty frame lets go of the input, so the next round starts with nothing held.
        t_.Step();
        EXPECT_FALSE(Input::anyKey()) << which;
    }
}

// Values outside the known range must not count anywhere: anyKey() stays false too, although three
// holds were reported.
TEST_F(InputSystemTest, OutOfRangeKeysButtonsAndTouchesReadNeutral) {
    a_->report = [](InputFrame& f) {
        f.HoldMouseButton(9);
        f.HoldKey(static_cast<KeyCode>(5000));
        f.HoldMouseButton(-1);
    };
    t_.Step();
    EXPECT_FALSE(Input::GetMouseButton(9));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(5000)));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::touchCount(), 0);
    // Asking for a touch that is not there gives a neutral one, with finger -1 and phase Canceled.
    const Touch none = Input::GetTouch(0);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_EQ(none.phase, TouchPhase::Canceled);
}

TEST(InputWithoutSystem, EverythingReadsNeutral) {
    // A system left over from another test would answer in place of the defaults, and the checks
    // below would prove nothing.
    ASSERT_EQ(InputSystem::Current(), nullptr);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKey());
}

// Systems nest: constructing one makes it current, and destroying it gives the place back to the
// one before.
TEST(InputSystemLifetime, NewestSystemServesTheFacadeUntilItGoes) {
    auto outer = std::make_unique<InputSystem>();
    auto* src = outer->AddSource(std::make_unique<FakeInputSource>());
    src->report = [](InputFrame& f) { f.AddAxis("Horizontal", 0.5f); };
    // Sampled directly, with no engine; outer keeps these values from here on.
    outer->Sample(0.0f);
    {
        InputSystem inner;
        EXPECT_EQ(InputSystem::Current(), &inner);
        // inner has no sources and was not sampled, so outer's 0.5 must not show through.
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    }
    EXPECT_EQ(InputSystem::Current(), outer.get());
    // No new sample was taken: outer kept its reading while it was not current.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    outer.reset();
    EXPECT_EQ(InputSystem::Current(), nullptr);
}

}  // namespace
