// Selectable.cpp -- interactable state and its tint.
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"

// Derives a control's state and tint on demand from its flags, its enabled state and pressed_,
// which UISystem sets as a friend. Disabled is tested before pressed, so a control turned off in
// mid-press shows the disabled tint.
bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

Graphic* Selectable::EffectiveTargetGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::StateTint() const {
    switch (currentSelectionState()) {
        case SelectionState::Pressed: return colors.pressedColor;
        case SelectionState::Disabled: return colors.disabledColor;
        case SelectionState::Normal: break;
    }
    return colors.normalColor;
}
