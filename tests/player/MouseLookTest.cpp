// MouseLookTest.cpp -- look deltas into pitch and yaw, the pitch limits, the easing.
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "tests/support/TestEngine.h"
#include "player/MouseLook.h"

namespace {

struct LookScene {
    LookScene() {
        auto* input = t.engine().AddSystem(std::make_unique<InputSystem>());
        script = input->AddSource(std::make_unique<ScriptInputSource>());
    }
    MouseLook* Make(MouseLook::Axis axis, Vector3 startEuler = {}) {
        GameObject* o = t.scene().CreateObject("view");
        o->transform().SetLocalEulerAngles(startEuler);
        MouseLook* look = o->AddComponent<MouseLook>();
        look->axis = axis;
        return look;
    }
    TestEngine t;
    ScriptInputSource* script = nullptr;
};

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
    EXPECT_EQ(look->angles.x, -60.0f);
}

TEST(MouseLook, YawOnlyNeverChangesItsPitch) {
    LookScene s;
    s.script->Look(0.0f, 2.0f, -4.0f).Look(0.2f, 0.0f, 3.0f);
    MouseLook* look = s.Make(MouseLook::Axis::Y, {20.0f, 0.0f, 0.0f});
    s.t.Step(60);
    EXPECT_NEAR(look->angles.x, 20.0f, 1e-3f);
    EXPECT_NEAR(AngleTo(look, 20.0f, 10.0f), 0.0f, 0.05f);
}

TEST(MouseLook, PitchOnlyNeverChangesItsYaw) {
    LookScene s;
    s.script->Look(0.0f, 3.0f, -2.0f);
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
    EXPECT_NEAR(look->angles.x, -10.0f, 1e-3f);
    EXPECT_NEAR(AngleTo(look, -10.0f, 45.0f), 0.0f, 0.05f);
}
