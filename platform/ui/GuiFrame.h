// GuiFrame.h -- what the immediate-mode GUI drew in one frame, in the order to draw it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

class Texture2D;

enum class GuiCommandType {
    Label,
    Box,
    Button,
    Texture,      // `texture` stretched over `rect`, showing its part `uv`
    Window,       // frame and title bar; the window's content follows with the same windowId
    ScrollView,   // frame and scroll bars of a scroll view; its content follows, clipped
};

struct GuiCommand {
    GuiCommandType type = GuiCommandType::Label;
    // Screen pixels, origin top-left, y down, after every window and scroll translation.
    Rect rect;
    // Only the part of `rect` inside `clip` is visible (screen pixels).
    Rect clip;
    // Label, box and button text; window title.
    std::string text;
    std::shared_ptr<Texture2D> texture;
    // Normalised texture coordinates, the same convention as mesh texture coordinates.
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    // GUI::color when the call was made.
    Color color = Color::white();
    // GUI::depth when the call was made (lower depths are drawn later, on top).
    int depth = 0;
    // The window the command belongs to; -1 outside windows.
    int windowId = -1;
    // Button: pressed and held over it.
    bool active = false;
    // ScrollView: the content rectangle (content space) and the scroll offset.
    Rect viewRect;
    Vector2 scroll;
};

// Commands in drawing order: everything outside windows first (higher depth first, then call
// order), then each window with its content, later windows over earlier ones. The whole frame
// draws over every canvas of retained widgets.
struct GuiFrame {
    std::vector<GuiCommand> commands;

    // Commands of one type, in order (tests).
    std::vector<GuiCommand> OfType(GuiCommandType type) const;
};
