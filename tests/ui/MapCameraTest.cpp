// MapCameraTest.cpp -- the minimap camera: panned by the map axes, otherwise above the player's marker.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "tests/support/TestEngine.h"
#include "ui/MapCamera.h"

namespace {

// The scene holds a marker at (10, 60, -4) and a map camera with a physics body, and runs one
// frame so that each test starts with the camera already placed. Axes queues a value for both map
// axes and steps one frame; the tests then read the outcome from the body's velocity or the
// camera's position. Holding the axes for longer takes further steps by the test itself.
class MapScene {
public:
    MapScene() {
        script = t.engine().AddSystem(std::make_unique<InputSystem>())->AddSource(std::make_unique<ScriptInputSource>());
        t.engine().AddSystem(std::make_unique<PhysicsSystem>());
        marker = t.scene().CreateObject("Marker");
        marker->transform().SetPosition(Vector3(10, 60, -4));
        t.scene().BeginBuild();
        GameObject* g = t.scene().CreateObject("Map Camera");
        g->AddComponent<Camera>();
        body = g->AddComponent<Rigidbody>();
        // Gravity would add a downward speed, while the expected velocities have y at 0.
        body->useGravity = false;
        map = g->AddComponent<MapCamera>();
        map->image_player = marker;
        t.scene().EndBuild();
        t.Step();
    }
    void Axes(float x, float z) {
        // Dated slightly ahead of the current time, so the values fall within the frame stepped
        // below.
        const float at = Time::unscaledTime + 0.005f;
        script->Axis(at, "HorizontalMap", x);
        script->Axis(at, "VerticalMap", z);
        t.Step();
    }

    TestEngine t;
    ScriptInputSource* script = nullptr;
    GameObject* marker = nullptr;
    Rigidbody* body = nullptr;
    MapCamera* map = nullptr;
};

TEST(MapCamera, VelocityIsThirtyTimesTheAxesClampedToLengthOne) {
    struct Case {
        float x, z;
        Vector3 velocity;
    };
    const Case cases[] = {
        {1, 0, {30, 0, 0}},
        {0.3f, -0.4f, {9, 0, -12}},                    // shorter than 1: kept
        {1, 1, {21.2132034f, 0, 21.2132034f}},         // diagonal: clamped to length 1
        {0, 0, {0, 0, 0}},
    };
    // One scene serves all cases, so each velocity must replace the one before, and the last case
    // shows that released axes stop the camera.
    MapScene s;
    for (const Case& c : cases) {
        s.Axes(c.x, c.z);
        EXPECT_EQ(s.body->velocity, c.velocity) << c.x << " " << c.z;
    }
}

TEST(MapCamera, KeepsFortyAboveTheMarkerUntilPannedAndAfterwards) {
    MapScene s;
    EXPECT_EQ(s.map->transform().position(), Vector3(10, 100, -4));
    s.marker->transform().SetPosition(Vector3(20, 62, 0));
    s.t.Step();
    EXPECT_EQ(s.map->transform().position(), Vector3(20, 102, 0));

    s.Axes(1, 0);
    s.t.Step(10);
    // Starting from x = 20, 11 frames at 30 units a second reach about 23.3.
    EXPECT_GT(s.map->transform().position().x, 23.0f);   // about 30 units a second for 0.11 s
    s.Axes(0, 0);
    EXPECT_EQ(s.map->transform().position(), Vector3(20, 102, 0));
}

TEST(MapCamera, ADisabledCameraIgnoresTheAxes) {
    MapScene s;
    // This switches off the Camera that MapCamera holds, not MapCamera itself.
    s.map->cam->SetEnabled(false);
    s.Axes(1, 0);
    EXPECT_EQ(s.body->velocity, Vector3::zero());
}

}  // namespace
