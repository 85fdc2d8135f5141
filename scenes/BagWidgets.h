// BagWidgets.h -- small builders for the bag's widgets: placed rectangles, texts, buttons and message panels.
#pragma once

#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Text.h"

class Button;
class GameObject;
class Image;

// Layout is in canvas units of the 1920 x 1080 reference; every bag screen and panel keeps inside
// a centred 1040 x 1040 square, which both a 1280 x 720 and a 720 x 1280 screen show whole
// (the canvas is 1920 x 1080 and 1080 x 1920 units there).
namespace BagWidgets {

inline const Vector2 kCentre(0.5f, 0.5f);
inline const Color kPanelColour(0.12f, 0.14f, 0.20f, 0.96f);
inline const Color kButtonColour(0.93f, 0.93f, 0.93f, 1.0f);
inline const Color kTextDark(0.12f, 0.12f, 0.14f, 1.0f);

// An object under `parent` pinned at `anchor` of it, at `position`, of `size`.
GameObject* Widget(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Vector2 anchor = kCentre);
// `Widget` with a plain image of `colour`.
Image* Box(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color colour);
// A text of its own rectangle.
Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
            int fontSize, Color colour = Color::white(), TextAnchor alignment = TextAnchor::MiddleCenter);
// A text filling `parent`.
Text* Caption(GameObject& parent, const std::string& text, int fontSize, Color colour = kTextDark);
// A button with a label; `onClick` runs on a click.
Button* MakeButton(GameObject& parent, const std::string& name, const std::string& label, Vector2 position,
                   Vector2 size, std::function<void()> onClick, int fontSize = 30);
// A hidden message panel: the text and an OK button named "<name> OK" that hides it.
GameObject* MessagePanel(GameObject& parent, const std::string& name, const std::string& text);

}  // namespace BagWidgets
