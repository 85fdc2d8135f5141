// Toggle.h -- an on/off control; a click flips it.
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

// Setting isOn from code notifies onValueChanged when the state changes, as a click does;
// SetIsOnWithoutNotify does not. The `graphic` (a check mark) is enabled exactly while on.
class Toggle : public Selectable {
public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return is_on_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool is_on_ = true;
};
