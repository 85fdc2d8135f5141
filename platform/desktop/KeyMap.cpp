// KeyMap.cpp -- scancodes to key codes, axes and buttons.
#include "platform/desktop/KeyMap.h"

// Holds the fixed keyboard tables: scancode to key code, keys that drive named axes, keys that
// press named buttons, and the help text describing them. Scancodes stand for physical positions,
// so W A S D stay together on any keyboard layout. The functions keep no state of key presses;
// tracking and combining them is up to the caller. The help lines are separate strings, so a
// change of binding has to be made there as well.
KeyCode KeyCodeFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    // The offset carries over only while both enums keep these keys consecutive: SDL_SCANCODE_3 is
    // 2 past SDL_SCANCODE_1 and gives Alpha1 + 2. SDL places 0 after 9, so it has its own case
    // below.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        // A phone's back button: the pause panel, as Escape opens it.
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
        case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        // Keys not listed end up here, the keypad's among them, so its Enter is not Return.
        default: return KeyCode::None;
    }
}

// Each axis has one key for +1 and one for -1. The table is built on the first call and shared
// afterwards, so the reference stays good for the rest of the run.
const std::vector<AxisKey>& AxisKeys() {
    static const std::vector<AxisKey> keys = {
        {SDL_SCANCODE_D, "Horizontal", 1.0f},      {SDL_SCANCODE_A, "Horizontal", -1.0f},
        {SDL_SCANCODE_W, "Vertical", 1.0f},        {SDL_SCANCODE_S, "Vertical", -1.0f},
        {SDL_SCANCODE_RIGHT, "HorizontalMap", 1.0f}, {SDL_SCANCODE_LEFT, "HorizontalMap", -1.0f},
        {SDL_SCANCODE_UP, "VerticalMap", 1.0f},    {SDL_SCANCODE_DOWN, "VerticalMap", -1.0f},
    };
    return keys;
}

// An entry carries a button name or a key code to stand in for. The F entry has a null name, so a
// reader must check for null before using it as a string.
const std::vector<ButtonKey>& ButtonKeys() {
    static const std::vector<ButtonKey> keys = {
        {SDL_SCANCODE_SPACE, "Jump", KeyCode::None},
        {SDL_SCANCODE_G, "Snareball", KeyCode::None},
        {SDL_SCANCODE_F, nullptr, KeyCode::Slash},   // the action button, a second key for it
    };
    return keys;
}

// Pairs of key and description in display order, built anew on each call and owned by the caller.
std::vector<std::pair<std::string, std::string>> KeyHelpLines() {
    return {
        {"W A S D", "walk (Horizontal, Vertical)"},
        {"Arrow keys", "map view (HorizontalMap, VerticalMap)"},
        {"Mouse", "look (Mouse X, Mouse Y) while the cursor is locked"},
        {"Tab", "lock or free the cursor for mouse look"},
        {"Left / right button", "remove / place a block"},
        {"Space", "jump"},
        {"/ or F", "action: fight, catch, talk"},
        {"G", "throw a snare ball"},
        {"E", "block inventory"},
        {"Escape", "pause menu (also frees the cursor)"},
        {"Gamepad", "sticks walk and look; A jump, B action, X throw, Y inventory, Start pause"},
        {"F1", "this help"},
        {"F3", "frame time and draw calls"},
        {"F11", "fullscreen"},
    };
}
