// Button.cpp -- a click runs the handlers.
#include "platform/ui/Button.h"

#include "platform/audio/Audio.h"

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    Audio::PlayClick();
    onClick.Invoke();
}
