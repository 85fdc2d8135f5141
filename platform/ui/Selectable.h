// Selectable.h -- base of the controls that take pointer input: interactable flag and look.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"

// What the pointer system tells a control. Screen points have their origin at the lower-left
// corner, y up (as touches are reported); rectangles are in GUI pixels, origin top-left, y down.
struct PointerEventData {
    Vector2 position;        // where the pointer is now (screen)
    Vector2 pressPosition;   // where it went down (screen)
    Vector2 guiPosition;     // `position` in GUI pixels
    Rect widgetRect;         // the control's own rectangle (GUI pixels)
};

enum class SelectionState { Normal, Pressed, Disabled };

// Tints multiplied into the control's target graphic for each state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

class Selectable : public Component {
public:
    // A control that is not interactable still catches presses over it, and does nothing.
    bool interactable = true;
    // The graphic tinted by the state; unset means the first graphic on the same object.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // Interactable, enabled and active in the hierarchy.
    bool IsInteractable() const;
    Graphic* EffectiveTargetGraphic() const;
    SelectionState currentSelectionState() const;
    Color StateTint() const;

    // Called by the pointer system; only while IsInteractable().
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Press and release over this same control.
    virtual void OnPointerClick(const PointerEventData&) {}

private:
    friend class UISystem;
    bool pressed_ = false;
};
