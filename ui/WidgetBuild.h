// WidgetBuild.h -- helpers that make the retained widgets scenes are built of.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Button;
class GameObject;
class Scene;
class Text;

// Lengths in canvas units (1920 x 1080 reference).
namespace WidgetBuild {

// A root canvas drawn in `order`.
GameObject* MakeCanvas(Scene& scene, const std::string& name, int order);
// A widget object pinned at `anchor` (normalised point of its parent) with `position` and `size`.
GameObject* MakeWidget(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
// A text filling its parent's rectangle, centred; it never catches the pointer.
Text* MakeText(GameObject& parent, const std::string& text, int fontSize, Color color);
// A light button with a dark label, centred at `position` in its parent.
Button* MakeButton(GameObject& parent, const std::string& label, Vector2 position, Vector2 size, int fontSize);

}  // namespace WidgetBuild
