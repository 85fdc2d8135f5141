// MouseLookTest.cpp -- look deltas into pitch and yaw, the pitch limits, the easing.
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "tests/support/TestEngine.h"
#include "player/MouseLook.h"

namespace {

// Feeds scripted look deltas to a view and checks two things apart: the wished angles, which
// change in the frame the delta arrives, and the local rotation, which eases after them. One unit
// of delta is 5 degrees, and a negative vertical delta raises the pitch value. At 0.01 s per frame
// a quarter of the remaining gap closes, so tests run dozens of frames before they compare the
// rotation with its goal.
struct LookScene {
    LookScene() {
        auto* input = t.engine().AddSystem(std::make_unique<InputSystem>());
        script = input->AddSource(std::make_unique<ScriptInputSource>());
    }
    MouseLook* Make(MouseLook::Axis axis, Vector3 startEuler = {}) {
        GameObject* o = t.scene().CreateObject("view");
        // Set before the component is added and before a frame runs, because the look takes its
        // first angles from this rotation.
        o->transform().SetLocalEulerAngles(startEuler);
        MouseLook* look = o->AddComponent<MouseLook>();
        look->axis = axis;
        return look;
    }
    TestEngine t;
    ScriptInputSource* script = nullptr;
};

// One angle between whole rotations avoids comparing Euler values, which are ambiguous at a pitch
// of 90 and may read 350 for -10.
float AngleTo(const MouseLook* look, float pitch, float yaw) {
    return Quaternion::Angle(look->transform().localRotation(), Quaternion::Euler(pitch, yaw, 0.0f));
}

}  // namespace

TEST(MouseLook, EasesAQuarterOfTheWayPerHundredthOfASecond) {
    LookScene s;
    s.script->Look(0.0f, 1.0f, 0.0f);   // "Mouse X" 1 for one frame: 5 degrees of yaw wished
    MouseLook* look = s.Make(MouseLook::Axis::X_AND_Y);
    s.t.Step();
    EXPECT_EQ(look->angles, Vector2(0.0f, 5.0f));
    // 25 * 0.01 of the way: 1.25 degrees.
    EXPECT_NEAR(AngleTo(look, 0.0f, 1.25f), 0.0f, 1e-2f);
    s.t.Step();
    // The second frame closes a quarter of the 3.75 degrees left: 1.25 + 0.9375 = 2.1875.
    EXPECT_NEAR(AngleTo(look, 0.0f, 1.25f + 0.25f * 3.75f), 0.0f, 1e-2f);
    s.t.Step(100);
    EXPECT_NEAR(AngleTo(look, 0.0f, 5.0f), 0.0f, 1e-2f);
}

TEST(MouseLook, PitchPushedPastTheLimitStaysAtIt) {
    LookScene s;
    // "Mouse Y" down 30 units: 150 degrees of pitch wished, then more.
    s.script->Look(0.0f, 0.0f, -30.0f).Look(0.5f, 0.0f, -30.0f);
    MouseLook* look = s.Make(MouseLook::Axis::X_AND_Y);
    s.t.Step(100);
    EXPECT_EQ(look->angles.x, 90.0f);
    EXPECT_NEAR(AngleTo(look, 90.0f, 0.0f), 0.0f, 0.05f);
    s.script->Look(1.1f, 0.0f, 30.0f);   // back up by 150 degrees: from the limit, not from 300
    s.t.StepSeconds(1.0);
    // 90 - 150 = -60. Had the excess been stored, 300 - 150 = 150 would still be clamped to 90.
    EXPECT_EQ(look->angles.x, -60.0f);
}

TEST(MouseLook, YawOnlyNeverChangesItsPitch) {
    LookScene s;
    s.script->Look(0.0f, 2.0f, -4.0f).Look(0.2f, 0.0f, 3.0f);
    // Axis::Y means turning about y, so only the horizontal delta counts: 2 * 5 = 10 degrees of
    // yaw. The vertical deltas are ignored.
    MouseLook* look = s.Make(MouseLook::Axis::Y, {20.0f, 0.0f, 0.0f});
    s.t.Step(60);
    EXPECT_NEAR(look->angles.x, 20.0f, 1e-3f);
    EXPECT_NEAR(AngleTo(look, 20.0f, 10.0f), 0.0f, 0.05f);
}

TEST(MouseLook, PitchOnlyNeverChangesItsYaw) {
    LookScene s;
    s.script->Look(0.0f, 3.0f, -2.0f);
    // The counterpart: -2 vertical gives 10 degrees of pitch, and the horizontal 3 must not add 15
    // to the yaw of 30.
    MouseLook* look = s.Make(MouseLook::Axis::X, {0.0f, 30.0f, 0.0f});
    s.t.Step(60);
    EXPECT_NEAR(look->angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(AngleTo(look, 10.0f, 30.0f), 0.0f, 0.05f);
}

TEST(MouseLook, AViewStartingTiltedUpKeepsItsTilt) {
    LookScene s;
    // Stored as 350 degrees; read as -10, within the limits.
    MouseLook* look = s.Make(MouseLook::Axis::X_AND_Y, {-10.0f, 45.0f, 0.0f});
    s.t.Step(30);
    // Clamping an unwrapped 350 would give 90 and swing the view straight down.
    EXPECT_NEAR(look->angles.x, -10.0f, 1e-3f);
    EXPECT_NEAR(AngleTo(look, -10.0f, 45.0f), 0.0f, 0.05f);
}

TEST(MouseLook, AnglesStayFiniteAndWrappedWhateverTheDeltas) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float dx, dy;
    };
    // Finite but absurd (the product with the sensitivity overflows), infinite, NaN, and a long
    // run of large finite turns.
    const Case cases[] = {{3e38f, 0.0f}, {0.0f, 3e38f}, {inf, -inf}, {nan, 1.0f}, {1e30f, -1e30f}, {7777.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        LookScene s;
        for (int frame = 0; frame < 50; ++frame) s.script->Look(frame * 0.01f, c.dx, c.dy);
        MouseLook* look = s.Make(MouseLook::Axis::X_AND_Y, Vector3(10.0f, 20.0f, 0.0f));
        s.t.Step(60);
        EXPECT_TRUE(std::isfinite(look->angles.x) && std::isfinite(look->angles.y));
        EXPECT_GE(look->angles.y, -180.0f);
        EXPECT_LE(look->angles.y, 180.0f);
        // minimumY and maximumY limit the pitch, which is angles.x; the yaw is wrapped instead.
        EXPECT_GE(look->angles.x, look->minimumY);
        EXPECT_LE(look->angles.x, look->maximumY);
        // Checked apart from the angles because easing from a NaN rotation would stay NaN for
        // good.
        const Quaternion q = look->transform().localRotation();
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
        // The view still answers an ordinary turn afterwards.
        const float before = look->angles.y;
        // Half a frame ahead, so the delta falls within the next step despite rounding of the
        // time.
        s.script->Look(Time::unscaledTime + 0.005f, 1.0f, 0.0f);
        s.t.Step();
        // The remainder allows for the wrap: from 178 to -177 is -355, which counts as 5.
        EXPECT_NEAR(std::remainder(look->angles.y - before, 360.0f), 5.0f, 1e-3f);
    }
}
