// KeyboardMouseTest.cpp -- keys to key codes, axes and buttons; mouse buttons, position and look.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/KeyMap.h"
#include "platform/desktop/KeyboardSource.h"
#include "platform/desktop/MouseSource.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputSystem.h"

namespace {

// Feeds hand-built SDL key and mouse events to a KeyboardSource or MouseSource and checks the
// InputFrame that comes out. Events go in through HandleEvent, and Sample then writes the axes,
// held and tapped sets and the pointer position into a frame. A source keeps its state between
// samples, so the order of events and samples is part of what each test checks. The test of down
// and up edges runs through an InputSystem, because an edge shows only across successive samples.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Each call stands for one game frame and uses up the pending taps, so a second call on the same
// source can give a different answer.
InputFrame Sampled(KeyboardSource& k) {
    InputFrame f;
    k.Sample(f, 0.0f);
    return f;
}

// Looks the axis up with find because operator[] would insert missing names and cannot be used on
// a const frame. An absent axis and one stored as 0 both read as 0 here.
float AxisOf(const InputFrame& f, const std::string& name) {
    auto it = f.axes.find(name);
    return it == f.axes.end() ? 0.0f : it->second;
}

// The numeric value of a KeyCode is its bit index in held_keys.
bool HeldKey(const InputFrame& f, KeyCode k) { return f.held_keys.test(static_cast<size_t>(k)); }

TEST(KeyMap, ScancodesGiveTheGamesKeyCodes) {
    struct Case {
        SDL_Scancode sc;
        KeyCode code;
    };
    const std::vector<Case> cases = {
        {SDL_SCANCODE_E, KeyCode::E},          {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_Z, KeyCode::Z},          {SDL_SCANCODE_ESCAPE, KeyCode::Escape}, {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_SLASH, KeyCode::Slash},  {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_1, KeyCode::Alpha1},     {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},   {SDL_SCANCODE_F11, KeyCode::F11},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift}, {SDL_SCANCODE_KP_5, KeyCode::None},   // unmapped
    };
    for (const Case& c : cases) EXPECT_EQ(KeyCodeFromScancode(c.sc), c.code) << SDL_GetScancodeName(c.sc);
    // Pins the number itself, which is ASCII '/', so renumbering the enum fails here even if the
    // table above still agrees.
    EXPECT_EQ(static_cast<int>(KeyCodeFromScancode(SDL_SCANCODE_SLASH)), 47);   // the action button's code
}

TEST(KeyboardSource, HeldKeysDriveTheNamedAxesAndButtons) {
    struct Case {
        SDL_Scancode sc;
        const char* axis;     // or null
        float value;
        const char* button;   // or null
        KeyCode key;          // reported code
    };
    const std::vector<Case> cases = {
        {SDL_SCANCODE_W, "Vertical", 1.0f, nullptr, KeyCode::W},
        {SDL_SCANCODE_S, "Vertical", -1.0f, nullptr, KeyCode::S},
        {SDL_SCANCODE_D, "Horizontal", 1.0f, nullptr, KeyCode::D},
        {SDL_SCANCODE_A, "Horizontal", -1.0f, nullptr, KeyCode::A},
        {SDL_SCANCODE_UP, "VerticalMap", 1.0f, nullptr, KeyCode::UpArrow},
        {SDL_SCANCODE_DOWN, "VerticalMap", -1.0f, nullptr, KeyCode::DownArrow},
        {SDL_SCANCODE_RIGHT, "HorizontalMap", 1.0f, nullptr, KeyCode::RightArrow},
        {SDL_SCANCODE_LEFT, "HorizontalMap", -1.0f, nullptr, KeyCode::LeftArrow},
        {SDL_SCANCODE_SPACE, nullptr, 0.0f, "Jump", KeyCode::Space},
        {SDL_SCANCODE_G, nullptr, 0.0f, "Snareball", KeyCode::G},
        {SDL_SCANCODE_SLASH, nullptr, 0.0f, nullptr, KeyCode::Slash},
        {SDL_SCANCODE_F, nullptr, 0.0f, nullptr, KeyCode::Slash},   // F is a second action key
        {SDL_SCANCODE_E, nullptr, 0.0f, nullptr, KeyCode::E},
        {SDL_SCANCODE_ESCAPE, nullptr, 0.0f, nullptr, KeyCode::Escape},
    };
    // Every case gets a new source, since a key left down by the case before would upset the size
    // and count checks below.
    for (const Case& c : cases) {
        KeyboardSource k;
        EXPECT_TRUE(k.HandleEvent(KeyEvent(SDL_KEYDOWN, c.sc)));
        const InputFrame f = Sampled(k);
        const std::string name = SDL_GetScancodeName(c.sc);
        if (c.axis) {
            EXPECT_EQ(AxisOf(f, c.axis), c.value) << name;
            // Exactly one axis entry shows that the key does not also drive a second one, such as
            // the map axis beside the walking axis.
            EXPECT_EQ(f.axes.size(), 1u) << name;
        } else {
            EXPECT_TRUE(f.axes.empty()) << name;
        }
        if (c.button) EXPECT_EQ(f.held_buttons.count(c.button), 1u) << name;
        else EXPECT_TRUE(f.held_buttons.empty()) << name;
        EXPECT_TRUE(HeldKey(f, c.key)) << name;
        EXPECT_EQ(f.held_keys.count(), 1u) << name;   // F reports 47 instead of its own code
    }
}

TEST(KeyboardSource, OppositeKeysCancelAndReleaseEndsTheHold) {
    KeyboardSource k;
    k.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    k.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_S));
    // Both keys are still down here and their values add up to 0. Once W is released only S's -1
    // is left, which shows that S was remembered all along.
    EXPECT_EQ(AxisOf(Sampled(k), "Vertical"), 0.0f);   // +1 and -1
    k.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_W));
    EXPECT_EQ(AxisOf(Sampled(k), "Vertical"), -1.0f);
}

// Down and up both arrive before the sample, so Space is no longer held when the frame is taken.
// The tapped sets are then the only trace of the press, and without them a quick jump would be
// lost.
TEST(KeyboardSource, PressShorterThanAFrameIsTappedAndRepeatsAreNotPresses) {
    KeyboardSource k;
    k.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    k.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
    InputFrame f = Sampled(k);
    EXPECT_TRUE(f.held_buttons.empty());
    EXPECT_EQ(f.tapped_buttons.count("Jump"), 1u);
    EXPECT_TRUE(f.tapped_keys.test(static_cast<size_t>(KeyCode::Space)));
    // Taps are reported once.
    EXPECT_TRUE(Sampled(k).tapped_buttons.empty());
    // An auto-repeat of a key that is not down does not press it.
    k.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_G, true));
    EXPECT_TRUE(Sampled(k).held_buttons.empty());
}

// Press and Release change only the source's state. The system turns that into edges at each
// Sample, so every step here is a change followed by a sample with a later time.
TEST(KeyboardSource, HeldKeysReleasedLaterGiveOneUpAndNoSecondDown) {
    InputSystem system;
    // The system owns the source; the raw pointer is for driving it and must not be used after the
    // system is gone.
    KeyboardSource* k = system.AddSource(std::make_unique<KeyboardSource>());
    k->Press(SDL_SCANCODE_SPACE);
    k->Press(SDL_SCANCODE_E);
    system.Sample(0.01f);
    EXPECT_TRUE(system.ButtonDown("Jump"));
    EXPECT_TRUE(system.KeyDown(KeyCode::E));
    // Nothing changed since the last sample, so the button still reads as held but its down edge
    // is over.
    system.Sample(0.02f);
    EXPECT_TRUE(system.Button("Jump"));
    EXPECT_FALSE(system.ButtonDown("Jump"));
    k->Release(SDL_SCANCODE_SPACE);
    // Space was released on the line before, so E is the key still down that this has to let go.
    k->ReleaseAll();   // focus lost with E still down: the game must see it come up
    system.Sample(0.03f);
    EXPECT_TRUE(system.ButtonUp("Jump"));
    EXPECT_FALSE(system.ButtonDown("Jump"));   // a release is not a new press
    EXPECT_TRUE(system.KeyUp(KeyCode::E));
    EXPECT_FALSE(system.KeyDown(KeyCode::E));
    EXPECT_FALSE(system.Key(KeyCode::E));
}

TEST(MouseSource, ButtonsPositionAndLookMovement) {
    MouseSource m;
    // The height of 720 is what the y flip below is measured from, and a scale of 1 leaves pixel
    // coordinates as they are.
    m.SetScale(1.0f, 720);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_RIGHT;
    down.button.x = 100;
    down.button.y = 20;
    EXPECT_TRUE(m.HandleEvent(down, false));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 110;
    move.motion.y = 30;
    move.motion.xrel = 10;
    move.motion.yrel = 10;
    // The second argument tells whether the cursor is locked. A free cursor moves the pointer
    // position but adds nothing to the look axes.
    m.HandleEvent(move, false);   // cursor free: no look
    InputFrame f;
    m.Sample(f, 0.0f);
    EXPECT_TRUE(f.held_mouse.test(1));   // the right button is mouse button 1
    ASSERT_TRUE(f.mouse_position);
    // The motion came after the click, so its (110, 30) replaces the click's (100, 20).
    EXPECT_EQ(*f.mouse_position, Vector2(110, 690));   // y flipped: 720 - 30
    EXPECT_TRUE(f.axes.empty());

    // The same event is sent again, and only the locked flag differs, so the look movement comes
    // from the flag.
    m.HandleEvent(move, true);    // locked: 10 pixels right and 10 down
    InputFrame g;
    m.Sample(g, 0.0f);
    EXPECT_NEAR(g.axes["Mouse X"], 1.0f, 1e-6f);    // 10 px x 0.1
    EXPECT_NEAR(g.axes["Mouse Y"], -1.0f, 1e-6f);   // moving down looks down
}

// SDL can make mouse events out of touches and marks them with SDL_TOUCH_MOUSEID. Taking them here
// as well would count one touch twice, so HandleEvent returns false and no button becomes held.
TEST(MouseSource, TouchMadeMouseEventsAreLeftToTheFingerSource) {
    MouseSource m;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(m.HandleEvent(down, false));
    InputFrame f;
    m.Sample(f, 0.0f);
    EXPECT_FALSE(f.held_mouse.any());
}

}  // namespace
