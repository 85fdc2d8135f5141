// WorldPanel.h -- the floating panels over trainer bots and wild creatures, as canvases in the world.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class GameObject;
class Image;
class Text;

// Each panel is a world-space canvas on a child of its owner, facing the camera; its first child
// is the backdrop, stretched over it, which holds the panel's widgets. Sizes in canvas units,
// 200 of them to a world unit.
struct WorldPanel {
    static constexpr float kWorldUnitsPerCanvasUnit = 0.005f;
    // The backdrops (opaque, so that a window test can find them on the screen).
    static constexpr Color kBotBackdrop{0.13f, 0.18f, 0.36f, 1.0f};
    static constexpr Color kWildBackdrop{0.14f, 0.32f, 0.18f, 1.0f};

    GameObject* canvas = nullptr;   // show or hide this object
    GameObject* frame = nullptr;    // the backdrop

    static WorldPanel Make(GameObject& owner, const std::string& name, Vector3 localPosition, Vector2 size,
                           Color backdrop);

    // A widget of `size` whose `pivot` (normalised in itself) stands at `position` from the point
    // `anchor` (normalised in its parent).
    static GameObject* Widget(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pivot,
                              Vector2 position, Vector2 size);
    // A left-aligned text on `widget` that never catches the pointer.
    static Text* Label(GameObject& widget, const std::string& text, int fontSize, Color color);
};
