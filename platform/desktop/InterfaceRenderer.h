// InterfaceRenderer.h -- draws the retained widgets and the immediate-mode GUI with Dear ImGui.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

class Sprite;
class Texture2D;
class TouchControls;
struct GuiFrame;
struct ImDrawList;
struct UIDrawItem;

// Everything goes into ImGui's background draw list in screen pixels, so that the overlays the
// window opens with ImGui stay on top, and so that ImGui never takes the pointer from the game:
// the UI system dispatches clicks itself from the input facade. Widgets of world-space canvases
// (items with a depth) are drawn first, depth-tested against the scene the cameras left in the
// depth buffer, at their canvas's depth, and only where the main camera's view shows (not under
// a camera drawn over it, such as the minimap's corner).
class InterfaceRenderer {
public:
    // GL texture name for an engine texture (the white texture for null).
    using TextureLookup = std::function<unsigned(const std::shared_ptr<Texture2D>&)>;
    explicit InterfaceRenderer(TextureLookup textures) : textures_(std::move(textures)) {}

    // Precondition: an ImGui frame is open.
    void DrawWidgets(const std::vector<UIDrawItem>& items);
    void DrawGui(const GuiFrame& frame);
    void DrawTouchControls(const TouchControls& controls);

    // Text of `fontSize` pixels aligned in `rect` (anchor 0..8 as TextAnchor), wrapped to its width.
    void DrawText(const Rect& rect, const std::string& text, float fontSize, int anchor, Color color);

private:
    void DrawItem(const UIDrawItem& item);
    void DrawSprite(const Rect& rect, const Sprite* sprite, Color color, bool preserveAspect);
    void DrawImageItem(const UIDrawItem& item);
    void DrawFilled(const Rect& rect, unsigned texture, const Rect& uv, Color color, int method, int origin,
                    float amount);
    void DrawTextured(const Rect& rect, unsigned texture, const Rect& uv, Color color);

    TextureLookup textures_;
    ImDrawList* list_ = nullptr;
    std::vector<float> world_depths_;   // read by the draw callbacks when the frame is drawn
};
