// BagWidgets.cpp -- the bag's widget builders.
#include "scenes/BagWidgets.h"

#include "platform/core/Core.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace BagWidgets {

// Creates the objects that the bag's screens are made of. Widget is the base: it makes a child in
// the parent's scene and places it by a RectTransform, and Box, Label and MakeButton add their
// components to what it returns. MessagePanel is put together from those three. Texts made here
// take no presses, so a click on a button's caption reaches the button. The functions return the
// new object or component, which callers go on to adjust or store.
GameObject* Widget(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Vector2 anchor) {
    GameObject* g = parent.scene().CreateObject(name, &parent.transform());
    g->AddComponent<RectTransform>()->SetAnchored(anchor, position, size);
    return g;
}

Image* Box(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color colour) {
    Image* image = Widget(parent, name, position, size)->AddComponent<Image>();
    image->color = colour;
    return image;
}

Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
            int fontSize, Color colour, TextAnchor alignment) {
    Text* t = Widget(parent, name, position, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = colour;
    t->alignment = alignment;
    t->raycastTarget = false;
    return t;
}

Text* Caption(GameObject& parent, const std::string& text, int fontSize, Color colour) {
    // Without a RectTransform of its own the text fills its parent's rectangle.
    Text* t = parent.scene().CreateObject("Text", &parent.transform())->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = colour;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

Button* MakeButton(GameObject& parent, const std::string& name, const std::string& label, Vector2 position,
                   Vector2 size, std::function<void()> onClick, int fontSize) {
    GameObject* g = Widget(parent, name, position, size);
    g->AddComponent<Image>()->color = kButtonColour;
    Button* b = g->AddComponent<Button>();
    // An empty label adds no child at all, so the first child the caller creates gets number 0.
    if (!label.empty()) Caption(*g, label, fontSize);
    b->onClick.AddListener(std::move(onClick));
    return b;
}

GameObject* MessagePanel(GameObject& parent, const std::string& name, const std::string& text) {
    GameObject* panel = &Box(parent, name, Vector2::zero(), Vector2(760.0f, 320.0f), kPanelColour)->gameObject();
    // The panel reaches from -160 to 160 in height; the text takes -30 to 130 and the button -135
    // to -65, so a long message has 35 units to spare before the button.
    Label(*panel, "Message", text, Vector2(0.0f, 50.0f), Vector2(700.0f, 160.0f), 34);
    const Ref<GameObject> self = panel;
    MakeButton(*panel, name + " OK", "OK", Vector2(0.0f, -100.0f), Vector2(220.0f, 70.0f), [self] {
        if (self) self->SetActive(false);
    });
    panel->SetActive(false);
    return panel;
}

}  // namespace BagWidgets
