// WidgetBuild.cpp -- canvas, widget, text and button objects.
#include "ui/WidgetBuild.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace WidgetBuild {

// Creates scene objects, gives them their UI components and returns the part a caller goes on to
// configure: the object for a canvas or widget, the component for a text or button. Apart from the
// canvas, each new object joins its parent's scene under the parent's transform, so a tree is
// built from the canvas downwards. MakeButton combines the other two helpers, a widget for the
// background and a text for the label.
GameObject* MakeCanvas(Scene& scene, const std::string& name, int order) {
    GameObject* g = scene.CreateObject(name);
    g->AddComponent<Canvas>()->sortingOrder = order;
    return g;
}

GameObject* MakeWidget(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* g = parent.scene().CreateObject(name, &parent.transform());
    g->AddComponent<RectTransform>()->SetAnchored(anchor, position, size);
    return g;
}

Text* MakeText(GameObject& parent, const std::string& text, int fontSize, Color color) {
    // Without a RectTransform of its own the text fills its parent's rectangle.
    GameObject* g = parent.scene().CreateObject("Text", &parent.transform());
    Text* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    // The label covers its whole button, so as a raycast target it could take the pointer in the
    // button's place.
    t->raycastTarget = false;
    return t;
}

Button* MakeButton(GameObject& parent, const std::string& label, Vector2 position, Vector2 size, int fontSize) {
    GameObject* g = MakeWidget(parent, label + " Button", Vector2(0.5f, 0.5f), position, size);
    g->AddComponent<Image>()->color = Color(0.93f, 0.93f, 0.93f, 1.0f);
    Button* b = g->AddComponent<Button>();
    MakeText(*g, label, fontSize, Color(0.196f, 0.196f, 0.196f, 1.0f));
    return b;
}

}  // namespace WidgetBuild
