// GUI.h -- the immediate-mode GUI that components call from OnGUI.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/GUIStyle.h"

class Texture2D;

// Rectangles are in the current GUI space (see Event.h): screen pixels with origin top-left and
// y down at the top level, window space inside a window, content space inside a scroll view.
// Each call records a command into the frame's GuiFrame; outside a GUI pass calls record nothing
// and Button returns false.
class GUI {
public:
    // Tint of everything drawn after it is set; reset to white at the start of every pass.
    static inline Color color = Color::white();
    // Drawing order among scripts: lower depth is drawn on top. Reset to 0 every pass.
    static inline int depth = 0;
    static inline GUISkin skin;

    using WindowFunction = std::function<void(int)>;
    // A window at `rect` (screen space) with a title bar; `function(id)` draws its content in
    // window space. The window's function runs twice each frame: once with a Layout event (for
    // GUILayout to measure; nothing is recorded) and once with the frame's event. Presses over a
    // window reach only that window (the one drawn last when windows overlap). Returns `rect`.
    static Rect Window(int id, const Rect& rect, const WindowFunction& function, const std::string& title);

    static void Label(const Rect& rect, const std::string& text);
    static void Box(const Rect& rect, const std::string& text);
    // True on the release of a press that went down over the same button.
    static bool Button(const Rect& rect, const std::string& text);

    // A clipped view of the content rectangle `viewRect` scrolled by `scroll`: content-space point
    // p shows at position.xy + p - viewRect.xy - scroll. Scroll bars (16 pixels) appear along an
    // axis whose content is larger than the view. The wheel over the view scrolls it 20 pixels per
    // step. Returns the scroll clamped to the content (unchanged in a window's Layout run).
    // True while the pointer is over `rect` (current space) and reaches this code: not hidden by
    // another window or outside the visible part of a scroll view. False in a window's Layout
    // run and outside a pass.
    static bool Hover(const Rect& rect);

    static Vector2 BeginScrollView(const Rect& position, Vector2 scroll, const Rect& viewRect);
    static void EndScrollView();

    static void DrawTexture(const Rect& rect, const std::shared_ptr<Texture2D>& texture);
    // Shows the part `uv` (normalised texture coordinates) of `texture` in `rect`: an atlas tile.
    static void DrawTextureWithTexCoords(const Rect& rect, const std::shared_ptr<Texture2D>& texture,
                                         const Rect& uv);

    static constexpr float kScrollBarWidth = 16.0f;
    static constexpr float kWheelStep = 20.0f;
    static constexpr float kTitleBarHeight = 18.0f;
};
