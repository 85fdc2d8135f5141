// Dropdown.h -- a choice among a list of texts; a click opens the list, a click on an entry picks it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

// `value` is the index of the chosen option, kept in [0, options.size() - 1] (0 with no options).
// Setting it from code notifies onValueChanged when it changes and refreshes the caption, as
// picking an entry does; SetValueWithoutNotify only refreshes the caption. The open list shows one
// entry per option below the dropdown, as wide and as tall each as the dropdown itself, above
// every canvas; a press anywhere outside it closes it and does nothing else.
class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    UIEvent<int> onValueChanged;
    // Shows the chosen option's text; optional.
    Ref<Text> captionText;

    // Read clamped, so that it stays a valid index after `options` shrinks.
    int value() const;
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    // Writes the chosen option's text into captionText (call after changing `options`).
    void RefreshShownValue();
    // The chosen option's text, "" with no options.
    std::string shownText() const;

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();

    void Awake() override;
    void OnDisable() override;
    // Opens the list, or closes it when open.
    void OnPointerClick(const PointerEventData& data) override;

private:
    int Clamp(int v) const;
    void Set(int v, bool notify);

    int value_ = 0;
    bool expanded_ = false;
};
