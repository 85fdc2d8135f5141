// MenuFocus.cpp -- choosing, moving and pressing the focused control.
#include "ui/MenuFocus.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISystem.h"

namespace {

// Units of the underline below the focused control.
constexpr float kMarkerHeight = 8.0f;
constexpr float kMarkerGap = 6.0f;

// -1 up, +1 down, 0 at rest.
int KeyDirection() {
    if (Input::GetKeyDown(KeyCode::UpArrow)) return -1;
    if (Input::GetKeyDown(KeyCode::DownArrow)) return 1;
    return 0;
}

// The sign is turned round because a positive axis means up, while the list index grows downwards.
// The axes are added before the test, so 0.3 on both counts as a push.
int AxisDirection() {
    const float v = Input::GetAxis("Vertical") + Input::GetAxis("VerticalMap");
    if (v > MenuFocus::kPushThreshold) return -1;
    if (v < -MenuFocus::kPushThreshold) return 1;
    return 0;
}

}  // namespace

// The candidates are gathered again in each frame, so a panel that opens or a control that is
// disabled takes effect at once.
void MenuFocus::Update() {
    const std::vector<Selectable*> candidates = Candidates();
    if (candidates.empty()) {
        focus_ = nullptr;
        PlaceMarker();
        return;
    }
    auto it = std::find(candidates.begin(), candidates.end(), focus_.get());
    // A focus that is not in the list, because none was set yet or its control was disabled or
    // covered, starts again at the first control.
    int index = it == candidates.end() ? 0 : static_cast<int>(it - candidates.begin());

    // A key moves at every press; a stick moves once per push, until it comes back to rest (the
    // window may report an arrow key as both a key and the map axis: the key wins that frame).
    const int key = KeyDirection();
    const int axis = AxisDirection();
    const int step = key != 0 ? key : (axis != last_axis_ ? axis : 0);
    // Stored even when the key won, so an arrow key that pushed the axis in the same frame does
    // not step again in the next one.
    last_axis_ = axis;
    if (step != 0) {
        const int n = static_cast<int>(candidates.size());
        // Adding n is needed because the remainder of a negative number is negative in C++: with 3
        // controls, up from index 0 gives -1, then 2, the last one.
        index = ((index + step) % n + n) % n;
    }
    focus_ = candidates[index];
    PlaceMarker();

    // Comes last because a press may close or change panels, and the raw pointers in `candidates`
    // are not used after it.
    if (Input::GetButtonDown("Jump") || Input::GetKeyDown(KeyCode::Return)) Press(*candidates[index]);
}

std::vector<Selectable*> MenuFocus::Candidates() const {
    std::vector<Selectable*> out;
    for (const Ref<GameObject>& panel : panels) {
        if (!panel || !panel->activeInHierarchy()) continue;
        for (Selectable* s : panel->GetComponentsInChildren<Selectable>())
            if (s->IsInteractable()) out.push_back(s);
        // Stops at the first active panel even if it offers no usable control. The focus then
        // disappears instead of reaching controls that a modal panel covers.
        break;
    }
    return out;
}

// A control of another kind can hold the focus, but pressing it does nothing.
void MenuFocus::Press(Selectable& control) {
    if (auto* button = dynamic_cast<Button*>(&control)) {
        if (UISystem* ui = UISystem::Find()) ui->Click(*button);
    } else if (auto* toggle = dynamic_cast<Toggle*>(&control)) {
        toggle->SetIsOn(!toggle->isOn());
    } else if (auto* dropdown = dynamic_cast<Dropdown*>(&control)) {
        const int n = static_cast<int>(dropdown->options.size());
        // Wraps round, so with 3 options the step after 2 is 0; the test on n avoids a division by
        // zero.
        if (n > 0) dropdown->SetValue((dropdown->value() + 1) % n);
    }
}

void MenuFocus::PlaceMarker() {
    if (!marker) return;
    Selectable* f = focus_.get();
    if (!f) {
        marker->SetActive(false);
        return;
    }
    // Made a child of the focused control, so the anchors below are measured against that control
    // and the marker moves with it.
    if (marker->transform().parent() != &f->transform()) marker->transform().SetParent(&f->transform(), false);
    if (auto* rt = marker->GetComponent<RectTransform>()) {
        // The anchors span the control's bottom edge, so a width delta of 0 means the control's
        // full width. With the pivot on the marker's top edge, it covers the strip from 6 to 14
        // units below the control.
        rt->anchorMin = Vector2(0.0f, 0.0f);
        rt->anchorMax = Vector2(1.0f, 0.0f);
        rt->pivot = Vector2(0.5f, 1.0f);
        rt->sizeDelta = Vector2(0.0f, kMarkerHeight);
        rt->SetAnchoredPosition(Vector2(0.0f, -kMarkerGap));
    }
    marker->SetActive(true);
}
