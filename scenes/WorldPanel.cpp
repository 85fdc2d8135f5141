// WorldPanel.cpp -- the world-space canvas, its backdrop and its widgets.
#include "scenes/WorldPanel.h"

#include "platform/core/Core.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Builds a panel from the outside in: Make hangs a world-space canvas on the owner and stretches a
// backdrop over it, Widget places rectangles under the frame or under another widget, and Label
// puts text on one. The backdrop and labels ignore the pointer.
WorldPanel WorldPanel::Make(GameObject& owner, const std::string& name, Vector3 localPosition, Vector2 size,
                            Color backdrop) {
    WorldPanel p;
    p.canvas = owner.scene().CreateObject(name, &owner.transform());
    p.canvas->transform().SetLocalPosition(localPosition);
    auto* canvas = p.canvas->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->worldCanvasSize = size;
    canvas->worldUnitsPerCanvasUnit = kWorldUnitsPerCanvasUnit;
    p.frame = owner.scene().CreateObject("Frame", &p.canvas->transform());
    p.frame->AddComponent<RectTransform>()->SetStretch();
    auto* back = p.frame->AddComponent<Image>();
    back->color = backdrop;
    back->raycastTarget = false;
    return p;
}

GameObject* WorldPanel::Widget(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pivot,
                               Vector2 position, Vector2 size) {
    GameObject* g = parent.scene().CreateObject(name, &parent.transform());
    auto* rt = g->AddComponent<RectTransform>();
    // With both anchors on one point the widget does not stretch with its parent, so sizeDelta is
    // its actual size. A left-middle pivot at x = 16 puts the left edge 16 units from the anchor.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return g;
}

Text* WorldPanel::Label(GameObject& widget, const std::string& text, int fontSize, Color color) {
    auto* t = widget.AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = TextAnchor::MiddleLeft;
    t->raycastTarget = false;
    return t;
}
