// Button.h -- a control that runs its handlers when pressed and released over it.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class Button : public Selectable {
public:
    UIEvent<> onClick;

    // A release over the button after a press over it: runs onClick once.
    void OnPointerClick(const PointerEventData& data) override;
};
