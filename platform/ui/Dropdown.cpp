// Dropdown.cpp -- chosen option, caption and the open list.
#include "platform/ui/Dropdown.h"

#include <algorithm>

int Dropdown::Clamp(int v) const {
    // Without this exit the upper bound would be -1, below the lower one, which std::clamp does
    // not allow.
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

int Dropdown::value() const { return Clamp(value_); }

void Dropdown::Set(int v, bool notify) {
    const int clamped = Clamp(v);
    // Compares with the clamped old index: a stored 4 with three options left reads as 2, so
    // setting 2 notifies nobody.
    const bool changed = clamped != value();
    value_ = clamped;
    // The caption is refreshed before the handlers run, so they already see the new text.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

std::string Dropdown::shownText() const {
    return options.empty() ? std::string() : options[static_cast<size_t>(value())];
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.get()) caption->text = shownText();
}

void Dropdown::Show() {
    if (IsInteractable()) expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::Awake() { RefreshShownValue(); }

// Closes the list so that it is not still open when the dropdown is enabled again.
void Dropdown::OnDisable() { Hide(); }

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (expanded_)
        Hide();
    else
        Show();
}
