// DesktopInputTest.cpp -- window events routed to the sources, read back through the input system.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/TouchControls.h"
#include "platform/input/InputSystem.h"

namespace {

SDL_Event Mouse(Uint32 type, Uint8 button, Vector2 p) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, Vector2 p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = p.x / 1280.0f;
    e.tfinger.y = p.y / 720.0f;
    return e;
}

class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.SetWindowMetrics(1.0f, 1280, 720);
        input.AttachTo(system);
    }
    void Frame() { system.Sample(now += 0.01f); }
    Vector2 Jump() { return input.touchControls().layout().jump.center; }
    Vector2 Stick() { return input.touchControls().layout().joystick.center; }

    InputSystem system;
    DesktopInput input;
    float now = 0.0f;
};

TEST_F(DesktopInputTest, ClickOnAnOnScreenButtonIsThatButtonOnly) {
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, Jump()), false);
    Frame();
    EXPECT_TRUE(system.ButtonDown("Jump"));
    EXPECT_FALSE(system.MouseButton(0));   // not also a block removal
    EXPECT_TRUE(system.touches().empty());
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, Jump()), false);
    Frame();
    EXPECT_TRUE(system.ButtonUp("Jump"));
}

TEST_F(DesktopInputTest, ClickElsewhereIsMouseButtonZeroAndStandsInForATouch) {
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {300, 200}), false);
    Frame();
    EXPECT_TRUE(system.MouseButtonDown(0));
    ASSERT_EQ(system.touches().size(), 1u);
    EXPECT_EQ(system.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(system.touches()[0].position, Vector2(300, 520));   // origin bottom-left: 720 - 200
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {300, 100}), false);
    Frame();
    EXPECT_TRUE(system.MouseButtonUp(0));
    ASSERT_EQ(system.touches().size(), 1u);
    EXPECT_EQ(system.touches()[0].phase, TouchPhase::Ended);   // an upward swipe, as a catch throw reads
}

TEST_F(DesktopInputTest, LookAreaYieldsToWidgetsUnderThePointer) {
    // A widget (a shop button, say) covers GUI (1000..1100, 100..150) on the right half.
    input.SetWidgetHitTest([](Vector2 p) { return p.x >= 1000 && p.x < 1100 && p.y >= 100 && p.y < 150; });
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {1050, 120}), false);
    Frame();
    EXPECT_TRUE(system.MouseButtonDown(0));   // the UI reads this press and clicks the widget
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {1050, 120}), false);
    // Off the widget the same half drags the view instead.
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {900, 400}), false);
    SDL_Event drag{};
    drag.type = SDL_MOUSEMOTION;
    drag.motion.x = 950;
    drag.motion.y = 400;
    input.HandleEvent(drag, false);
    Frame();
    EXPECT_FALSE(system.MouseButton(0));
    EXPECT_NEAR(system.Axis("Mouse X"), 5.0f, 1e-4f);   // 50 px at 0.1 on a 720-high screen
}

TEST_F(DesktopInputTest, RightClickPlacesAndNeverTouches) {
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, {300, 200}), false);
    Frame();
    EXPECT_TRUE(system.MouseButtonDown(1));
    EXPECT_TRUE(system.touches().empty());
}

TEST_F(DesktopInputTest, FingersOnTheJoystickWalkAndOthersAreTouches) {
    input.HandleEvent(Finger(SDL_FINGERDOWN, 11, Stick()), false);
    input.HandleEvent(Finger(SDL_FINGERMOTION, 11, Stick() + Vector2(0, -input.touchControls().layout().joystick.radius)),
                      false);
    input.HandleEvent(Finger(SDL_FINGERDOWN, 12, {400, 300}), false);
    Frame();
    EXPECT_NEAR(system.Axis("Vertical"), 1.0f, 1e-3f);   // pixel rounding of normalised positions
    ASSERT_EQ(system.touches().size(), 1u);              // only the finger off the controls
    EXPECT_EQ(system.touches()[0].fingerId, 0);          // numbered from 0 as phones do
    EXPECT_FALSE(system.MouseButton(0));                 // fingers are not the mouse
}

TEST_F(DesktopInputTest, OverlayUnderThePointerKeepsThePressFromTheGame) {
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, Jump()), true);
    Frame();
    EXPECT_FALSE(system.Button("Jump"));
    EXPECT_TRUE(system.touches().empty());
}

TEST_F(DesktopInputTest, MouseLookTurnsTheViewAndClicksStayClicks) {
    input.SetMouseLook(true);
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.xrel = -20;
    m.motion.yrel = 5;
    input.HandleEvent(m, false);
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, Jump()), false);
    Frame();
    EXPECT_NEAR(system.Axis("Mouse X"), -2.0f, 1e-5f);
    EXPECT_NEAR(system.Axis("Mouse Y"), -0.5f, 1e-5f);
    // With the cursor locked the pointer is at the centre, not on the jump button: a plain click.
    EXPECT_TRUE(system.MouseButtonDown(0));
    EXPECT_FALSE(system.Button("Jump"));
    EXPECT_TRUE(system.touches().empty());
}

TEST_F(DesktopInputTest, ReleaseAllEndsEveryHold) {
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.scancode = SDL_SCANCODE_W;
    input.HandleEvent(k, false);
    input.HandleEvent(Finger(SDL_FINGERDOWN, 3, {400, 300}), false);
    Frame();
    EXPECT_EQ(system.Axis("Vertical"), 1.0f);
    input.ReleaseAll();   // focus lost
    Frame();
    EXPECT_EQ(system.Axis("Vertical"), 0.0f);
    ASSERT_EQ(system.touches().size(), 1u);
    EXPECT_EQ(system.touches()[0].phase, TouchPhase::Canceled);
}

}  // namespace
