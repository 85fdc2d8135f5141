// Slider.cpp -- clamped, optionally whole, value and pointer dragging.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

// Sends each change of the value through Set, which clamps, compares, stores and then notifies, so
// code, pointer and new limits follow one path. Pointer positions become a fraction of the range
// first. NaN becomes the lower limit when set as a value and is ignored as a limit or fraction.
float Slider::ClampValue(float v) const {
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    if (std::isnan(v)) v = lo;
    // Rounded first (halves away from zero), then kept in range, so a whole-number slider with
    // fractional limits still never leaves them.
    if (whole_) v = std::round(v);
    return std::clamp(v, lo, hi);
}

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    // Compared after clamping, so setting 5 on a slider already at its maximum of 1 notifies
    // nobody.
    if (clamped == value_) return;
    value_ = clamped;
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    if (std::isnan(v)) return;
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    if (std::isnan(v)) return;
    max_ = v;
    // A value of 0.8 under a maximum lowered to 0.5 becomes 0.5 and notifies.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    const float range = max_ - min_;
    if (std::fabs(range) < 1e-6f) return 0.0f;
    // Swapped limits work too, as both differences turn negative: min 10, max 0 and value 4 give
    // -6 / -10 = 0.6.
    return std::clamp((value_ - min_) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    t = std::clamp(t, 0.0f, 1.0f);
    SetValue(min_ + (max_ - min_) * t);
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!(data.widgetRect.width > 0.0f)) return;
    // Pointer x 150 over a widget at x 100 and 200 wide gives 0.25; outside it, the clamp holds
    // the nearer end.
    SetNormalizedValue((data.guiPosition.x - data.widgetRect.x) / data.widgetRect.width);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data);
}
