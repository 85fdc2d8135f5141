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

TEST_F(DesktopInputTest, TapOnAnOnScreenButtonIsThatButtonOnly) {
    input.HandleEvent(Finger(SDL_FINGERDOWN, 3, Jump()), false);
    Frame();
    EXPECT_TRUE(system.ButtonDown("Jump"));
    EXPECT_FALSE(system.MouseButton(0));   // not also a block removal
    EXPECT_TRUE(system.touches().empty());
    input.HandleEvent(Finger(SDL_FINGERUP, 3, Jump()), false);
    Frame();
    EXPECT_TRUE(system.ButtonUp("Jump"));
}

// The controls are for touch: hidden until a finger goes down (that first finger already lands
// on them), hidden again by the mouse or a key, shown by the next finger; the game's own "hidden"
// wins over a touch.
TEST_F(DesktopInputTest, OnScreenControlsShowAfterATouchAndHideAfterMouseOrKeys) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 200;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    SDL_Event key_up = key;
    key_up.type = SDL_KEYUP;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;

    const TouchControls& controls = input.touchControls();
    EXPECT_FALSE(controls.shown());
    // A click on the jump button's place while hidden is a plain click.
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, Jump()), false);
    Frame();
    EXPECT_TRUE(system.MouseButtonDown(0));
    EXPECT_FALSE(system.Button("Jump"));
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, Jump()), false);
    Frame();

    struct Step {
        const char* what;
        SDL_Event event;
        bool shownAfter;
    };
    const Step steps[] = {
        {"finger", Finger(SDL_FINGERDOWN, 5, {400, 300}), true},
        {"finger up", Finger(SDL_FINGERUP, 5, {400, 300}), true},
        {"mouse move", motion, false},
        {"finger again", Finger(SDL_FINGERDOWN, 6, {400, 300}), true},
        {"key", key, false},
        {"key up", key_up, false},
        {"third finger", Finger(SDL_FINGERDOWN, 7, {400, 300}), true},
        {"click", Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, {10, 10}), false},
        {"fourth finger", Finger(SDL_FINGERDOWN, 8, {400, 300}), true},
        {"wheel", wheel, false},
    };
    for (const Step& step : steps) {
        input.HandleEvent(step.event, false);
        EXPECT_EQ(controls.shown(), step.shownAfter) << "after the " << step.what;
    }
    Frame();

    // A finger on the joystick while hidden shows the controls and grabs the stick at once.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 9, Stick() + Vector2(0, -controls.layout().joystick.radius)), false);
    Frame();
    EXPECT_NEAR(system.Axis("Vertical"), 1.0f, 1e-3f);
    // The mouse takes over: the stick lets go with the controls.
    input.HandleEvent(motion, false);
    Frame();
    EXPECT_EQ(system.Axis("Vertical"), 0.0f);

    // While the game hides them, not even a touch shows them.
    input.SetControlsWanted(false);
    input.HandleEvent(Finger(SDL_FINGERDOWN, 10, {400, 300}), false);
    EXPECT_FALSE(controls.shown());
    input.SetControlsWanted(true);
    EXPECT_TRUE(controls.shown());   // the touch was seen all the same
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
    input.HandleEvent(Finger(SDL_FINGERDOWN, 1, {1050, 120}), false);
    Frame();
    ASSERT_EQ(system.touches().size(), 1u);   // the UI reads this touch and presses the widget
    input.HandleEvent(Finger(SDL_FINGERUP, 1, {1050, 120}), false);
    Frame();
    // Off the widget the same half drags the view instead.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 2, {900, 400}), false);
    input.HandleEvent(Finger(SDL_FINGERMOTION, 2, {950, 400}), false);
    Frame();
    EXPECT_TRUE(system.touches().empty());
    EXPECT_NEAR(system.Axis("Mouse X"), 5.0f, 1e-3f);   // 50 px at 0.1 on a 720-high screen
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
