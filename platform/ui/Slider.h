// Slider.h -- a value between a minimum and a maximum, dragged along the widget left to right.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

// The value always lies in [minValue, maxValue] (rounded to a whole number with wholeNumbers).
// Changing it from code notifies onValueChanged when the stored value actually changes, as the
// pointer does; SetValueWithoutNotify does not. Changing the limits or wholeNumbers re-clamps the
// value and notifies the same way. With maxValue below minValue the limits are swapped in use.
class Slider : public Selectable {
public:
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);

    // The value as a fraction of the range: 0 at the minimum, 1 at the maximum (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // The value the limits and rounding make of `v`.
    float ClampValue(float v) const;

    // A press jumps the value to the pointer and dragging follows it.
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void FollowPointer(const PointerEventData& data);

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
};
