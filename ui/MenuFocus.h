// MenuFocus.h -- moves a focus between a menu's controls with the stick or arrow keys; A presses.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;
class Selectable;

// For gamepad and keyboard players; mouse and touch press the controls directly. The focus moves
// among the interactable controls of the first active panel of `panels` (a modal panel listed
// before the panels it covers), in hierarchy order, wrapping at the ends. Up and down come from
// the "Vertical" and "VerticalMap" axes (sticks, W/S, the d-pad) and the arrow keys; "Jump"
// (gamepad A, Space) or Return presses: a button clicks, a toggle flips, a dropdown takes its
// next option.
class MenuFocus : public Component {
public:
    // Past this axis value a stick counts as pushed; it moves the focus once per push.
    static constexpr float kPushThreshold = 0.5f;

    std::vector<Ref<GameObject>> panels;
    // Shown under the focused control (an underline; it must not catch the pointer).
    Ref<GameObject> marker;

    void Update() override;

    // The focused control, null when the active panel has none.
    Selectable* focused() const { return focus_.get(); }

private:
    std::vector<Selectable*> Candidates() const;
    void Press(Selectable& control);
    void PlaceMarker();

    Ref<Selectable> focus_;
    int last_axis_ = 0;
};
