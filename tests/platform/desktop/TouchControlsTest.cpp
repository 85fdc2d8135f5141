// TouchControlsTest.cpp -- the on-screen joystick, look area and buttons, with mouse or finger.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "platform/desktop/TouchControls.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputSystem.h"

namespace {

class TouchControlsTest : public ::testing::Test {
protected:
    void SetUp() override { controls.SetScreenSize({1280, 720}); }
    InputFrame Sample() {
        InputFrame f;
        controls.Sample(f, 0.0f);
        return f;
    }
    TouchControls controls;
    const TouchControls::Layout& l() const { return controls.layout(); }
};

TEST_F(TouchControlsTest, JoystickGivesTheKnobOffsetOverItsRadius) {
    const Vector2 c = l().joystick.center;
    const float r = l().joystick.radius;
    ASSERT_TRUE(controls.PointerDown(1, c));
    struct Case {
        Vector2 to;
        float horizontal, vertical;
    };
    const std::vector<Case> cases = {
        {c + Vector2(r, 0), 1.0f, 0.0f},
        {c + Vector2(-r * 0.5f, 0), -0.5f, 0.0f},
        {c + Vector2(0, -r), 0.0f, 1.0f},         // GUI y grows down: up the screen walks forward
        {c + Vector2(3 * r, 0), 1.0f, 0.0f},      // dragged past the rim: clamped to full tilt
        {c + Vector2(r * 0.6f, r * 0.8f), 0.6f, -0.8f},
    };
    for (const Case& k : cases) {
        EXPECT_TRUE(controls.PointerMove(1, k.to));
        const InputFrame f = Sample();
        EXPECT_NEAR(f.axes.count("Horizontal") ? f.axes.at("Horizontal") : 0.0f, k.horizontal, 1e-5f);
        EXPECT_NEAR(f.axes.count("Vertical") ? f.axes.at("Vertical") : 0.0f, k.vertical, 1e-5f);
    }
    EXPECT_TRUE(controls.PointerUp(1, c + Vector2(r, 0)));
    EXPECT_TRUE(Sample().axes.empty());   // the knob springs back
}

TEST_F(TouchControlsTest, ButtonsHoldAndTapTheirButtonsAndKeys) {
    ASSERT_TRUE(controls.PointerDown(2, l().jump.center));
    ASSERT_TRUE(controls.PointerDown(3, l().action.center));
    InputFrame f = Sample();
    EXPECT_EQ(f.held_buttons.count("Jump"), 1u);
    EXPECT_TRUE(f.held_keys.test(47));   // the action button reports the slash key
    controls.PointerUp(2, l().jump.center);
    controls.PointerUp(3, l().action.center);
    // A quick press on the throw button between two frames.
    controls.PointerDown(4, l().fire.center);
    controls.PointerUp(4, l().fire.center);
    f = Sample();
    EXPECT_TRUE(f.held_buttons.empty());
    // Jump and action were already reported held: lifting them is the end of the hold, not a tap.
    EXPECT_EQ(f.tapped_buttons.count("Jump"), 0u);
    EXPECT_FALSE(f.tapped_keys.test(47));
    EXPECT_EQ(f.tapped_buttons.count("Snareball"), 1u);
    EXPECT_TRUE(Sample().tapped_buttons.empty());   // reported once
}

TEST_F(TouchControlsTest, CornerButtonsAreThePhonesMissingKeys) {
    struct Case { const TouchControls::Circle* button; KeyCode key; };
    const Case cases[] = {{&l().pause, KeyCode::Escape}, {&l().inventory, KeyCode::E}};
    for (const Case& c : cases) {
        const int key = static_cast<int>(c.key);
        // A tap between two frames is a key tap.
        ASSERT_TRUE(controls.PointerDown(1, c.button->center));
        ASSERT_TRUE(controls.PointerUp(1, c.button->center));
        InputFrame f = Sample();
        EXPECT_TRUE(f.tapped_keys.test(key)) << key;
        EXPECT_FALSE(f.held_keys.test(key)) << key;
        EXPECT_FALSE(Sample().tapped_keys.test(key)) << "reported once";
        // Held across a frame: the key is held, and lifting ends it without a second press.
        ASSERT_TRUE(controls.PointerDown(2, c.button->center));
        EXPECT_TRUE(Sample().held_keys.test(key)) << key;
        controls.PointerUp(2, c.button->center);
        f = Sample();
        EXPECT_FALSE(f.held_keys.test(key));
        EXPECT_FALSE(f.tapped_keys.test(key));
    }
}

TEST_F(TouchControlsTest, ButtonHeldAcrossFramesEndsWithoutASecondPress) {
    InputSystem system;
    TouchControls* c = system.AddSource(std::make_unique<TouchControls>());
    c->SetScreenSize({1280, 720});
    c->PointerDown(1, c->layout().jump.center);
    system.Sample(0.01f);
    EXPECT_TRUE(system.ButtonDown("Jump"));
    system.Sample(0.02f);
    c->PointerUp(1, c->layout().jump.center);
    system.Sample(0.03f);
    EXPECT_TRUE(system.ButtonUp("Jump"));
    EXPECT_FALSE(system.ButtonDown("Jump"));
    EXPECT_FALSE(system.Button("Jump"));
}

TEST_F(TouchControlsTest, LookAreaDragTurnsTheSameForTheSameShareOfTheScreen) {
    ASSERT_TRUE(controls.PointerDown(5, {900, 300}));
    controls.PointerMove(5, {1000, 260});
    InputFrame f = Sample();
    // 100 px right and 40 px up on a 720-pixel-high screen, 0.1 per pixel.
    EXPECT_NEAR(f.axes["Mouse X"], 10.0f, 1e-4f);
    EXPECT_NEAR(f.axes["Mouse Y"], 4.0f, 1e-4f);
    controls.PointerUp(5, {1000, 260});
    controls.SetScreenSize({2560, 1440});   // twice the pixels: 200 px is the same swipe
    ASSERT_TRUE(controls.PointerDown(6, {1800, 600}));
    controls.PointerMove(6, {2000, 600});
    EXPECT_NEAR(Sample().axes["Mouse X"], 10.0f, 1e-4f);
}

TEST_F(TouchControlsTest, PressesOffTheControlsAndSecondFingersFallThrough) {
    EXPECT_FALSE(controls.PointerDown(7, {600, 100}));     // left half, above the joystick
    EXPECT_FALSE(controls.Owns(7));
    ASSERT_TRUE(controls.PointerDown(8, l().joystick.center));
    EXPECT_FALSE(controls.PointerDown(9, l().joystick.center));   // one finger per joystick
    EXPECT_FALSE(controls.PointerMove(7, {700, 100}));    // not ours: the game gets it
}

TEST_F(TouchControlsTest, HiddenControlsTakeNothingAndLetGo) {
    ASSERT_TRUE(controls.PointerDown(1, l().jump.center));
    controls.SetShown(false);   // a catch begins
    EXPECT_FALSE(controls.PointerDown(2, l().jump.center));
    const InputFrame f = Sample();
    EXPECT_TRUE(f.held_buttons.empty());
    EXPECT_EQ(f.tapped_buttons.count("Jump"), 1u);   // the held button is released, once
    EXPECT_FALSE(controls.PointerUp(1, l().jump.center));
}

TEST_F(TouchControlsTest, LayoutStaysOnScreenInPortraitAndLandscape) {
    for (Vector2 size : {Vector2(1280, 720), Vector2(720, 1280), Vector2(320, 180)}) {
        controls.SetScreenSize(size);
        for (const TouchControls::Circle& c : {l().joystick, l().jump, l().action, l().fire, l().pause, l().inventory}) {
            EXPECT_GE(c.center.x - c.radius, 0.0f) << size.x << "x" << size.y;
            EXPECT_LE(c.center.x + c.radius, size.x) << size.x << "x" << size.y;
            EXPECT_GE(c.center.y - c.radius, 0.0f) << size.x << "x" << size.y;
            EXPECT_LE(c.center.y + c.radius, size.y) << size.x << "x" << size.y;
        }
        // No two buttons overlap (nor the joystick's zone), so a press never lands on two.
        const TouchControls::Circle all[] = {l().joystickZone, l().jump, l().action, l().fire, l().pause, l().inventory};
        for (size_t i = 0; i < std::size(all); ++i)
            for (size_t j = i + 1; j < std::size(all); ++j)
                EXPECT_GT((all[i].center - all[j].center).magnitude(), all[i].radius + all[j].radius)
                    << size.x << "x" << size.y << ", controls " << i << " and " << j;
        // The HUD's top corners (bag, balls and energy; the minimap, down to a third of the height
        // on a landscape screen) stay free.
        for (const TouchControls::Circle& c : {l().pause, l().inventory}) {
            EXPECT_GT(c.center.x - c.radius, size.x * 0.5f) << size.x << "x" << size.y;
            EXPECT_GT(c.center.y - c.radius, size.y * 0.35f) << size.x << "x" << size.y;
        }
    }
}

}  // namespace
