// UIDrawItem.h -- one retained widget to draw this frame, with its rectangle and state.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

// What `widget` is, so the drawing code knows which fields to read from it.
enum class UIDrawKind {
    Image,          // widget: Image (sprite, colour, fill)
    Text,           // widget: Text
    Slider,         // widget: Slider (track and handle at normalizedValue)
    Toggle,         // widget: Toggle (box; its check mark is an Image of its own)
    Dropdown,       // widget: Dropdown (frame and shownText when it has no captionText)
    DropdownItem,   // widget: the open Dropdown; one entry of its list (`option`, `text`)
    ProgressBar,    // widget: ProgressBar (background, fill to fraction, portrait)
};

struct UIDrawItem {
    UIDrawKind kind = UIDrawKind::Image;
    const Component* widget = nullptr;
    // Screen pixels, origin at the top-left corner, y down (the GUI's coordinates).
    Rect rect;
    // The widget's colour times the tint of the control whose target graphic it is.
    Color color = Color::white();
    // Pixels per canvas unit (font sizes are in canvas units), times the vertical scale of the
    // widget and of everything above it.
    float scale = 1.0f;
    // On a world-space canvas: the window depth (0 near to 1 far) of its plane, against which the
    // world's depth hides it; negative over the screen.
    float depth = -1.0f;
    // DropdownItem only: the option index, its text, and whether it is the chosen one.
    int option = -1;
    std::string text;
    bool selected = false;
};
