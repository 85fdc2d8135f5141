// GamepadSourceTest.cpp -- sticks through the dead zone to axes, buttons to the game's buttons.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <vector>

#include "platform/desktop/GamepadSource.h"
#include "platform/input/InputFrame.h"

namespace {

TEST(GamepadSource, StickDeadZoneAndRescale) {
    struct Case {
        int x, y;
        Vector2 expected;
    };
    const std::vector<Case> cases = {
        {0, 0, {0, 0}},
        {6000, 0, {0, 0}},            // 0.18 of full tilt: inside the 0.2 dead zone
        {32767, 0, {1, 0}},           // full right
        {-32768, 0, {-1, 0}},         // full left (clamped to -1)
        {16384, 0, {0.375f, 0}},      // half tilt: (0.5 - 0.2) / 0.8
        {0, -32767, {0, 1}},          // SDL's y grows down: pushing up reads +1
        {23170, 23170, {0.7071f, -0.7071f}},   // diagonal full tilt keeps length 1
    };
    for (const Case& c : cases) {
        const Vector2 v = GamepadSource::Stick(c.x, c.y);
        EXPECT_NEAR(v.x, c.expected.x, 2e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(v.y, c.expected.y, 2e-3f) << c.x << "," << c.y;
    }
}

TEST(GamepadSource, SticksAndDpadFeedTheAxes) {
    GamepadSource pad;
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 3;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = -32767;
    EXPECT_TRUE(pad.HandleEvent(e));
    pad.SetAxis(3, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    pad.SetButton(3, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    InputFrame first;
    pad.Sample(first, 1.0f);
    EXPECT_EQ(first.axes["Vertical"], 1.0f);
    EXPECT_EQ(first.axes["HorizontalMap"], -1.0f);
    EXPECT_EQ(first.axes.count("Mouse X"), 0u);   // no time has passed yet
    InputFrame second;
    pad.Sample(second, 1.5f);
    // Look is a per-frame movement: 12 per second at full tilt, over 0.5 s.
    EXPECT_NEAR(second.axes["Mouse X"], 6.0f, 1e-5f);
}

TEST(GamepadSource, ButtonsMapToTheGamesButtonsKeysAndMouse) {
    GamepadSource pad;
    pad.SetButton(0, SDL_CONTROLLER_BUTTON_A, true);
    pad.SetButton(0, SDL_CONTROLLER_BUTTON_B, true);
    pad.SetButton(0, SDL_CONTROLLER_BUTTON_Y, true);
    pad.SetButton(0, SDL_CONTROLLER_BUTTON_START, true);
    pad.SetButton(0, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    pad.SetButton(0, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    InputFrame f;
    pad.Sample(f, 0.0f);
    EXPECT_EQ(f.held_buttons.count("Jump"), 1u);
    EXPECT_TRUE(f.held_keys.test(static_cast<size_t>(KeyCode::Slash)));   // B: the action button
    EXPECT_TRUE(f.held_keys.test(static_cast<size_t>(KeyCode::E)));
    EXPECT_TRUE(f.held_keys.test(static_cast<size_t>(KeyCode::Escape)));
    EXPECT_TRUE(f.held_mouse.test(0));
    EXPECT_TRUE(f.held_mouse.test(1));

    // X pressed and released between two frames still reads as one press of "Snareball".
    pad.SetButton(0, SDL_CONTROLLER_BUTTON_X, true);
    pad.SetButton(0, SDL_CONTROLLER_BUTTON_X, false);
    InputFrame g;
    pad.Sample(g, 0.1f);
    EXPECT_EQ(g.tapped_buttons.count("Snareball"), 1u);
    EXPECT_EQ(g.held_buttons.count("Snareball"), 0u);

    pad.Remove(0);   // unplugged: nothing stays held
    InputFrame h;
    pad.Sample(h, 0.2f);
    EXPECT_TRUE(h.held_buttons.empty());
    EXPECT_FALSE(h.held_keys.any());
}

}  // namespace
