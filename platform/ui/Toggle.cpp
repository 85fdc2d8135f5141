// Toggle.cpp -- on/off state, its notification and its check mark.
#include "platform/ui/Toggle.h"

// Keeps the on/off state and its graphic in step: changes go through Set, which ignores repeats,
// updates the graphic and then notifies, while Awake applies the starting state.
void Toggle::Awake() { ShowGraphic(); }

void Toggle::Set(bool on, bool notify) {
    if (on == is_on_) return;
    is_on_ = on;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(is_on_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(is_on_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!is_on_);
}
