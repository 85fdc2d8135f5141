// Button.cpp -- a click runs the handlers.
#include "platform/ui/Button.h"

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}
