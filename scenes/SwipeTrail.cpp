// SwipeTrail.cpp -- placing the trail's dots along the swipe.
#include "scenes/SwipeTrail.h"

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// Build makes the holder and its hidden dots; Update then spaces them between the point where the
// touch began and the finger. Hide, reached when the touch ends or the component is disabled, also
// forgets the swipe, so a finger still held down draws nothing until a new touch begins.
SwipeTrail* SwipeTrail::Build(GameObject& canvas) {
    GameObject* holder = canvas.scene().CreateObject("SwipeTrail", &canvas.transform());
    auto* trail = holder->AddComponent<SwipeTrail>();
    for (int i = 0; i < kDots; ++i) {
        GameObject* dot = canvas.scene().CreateObject("Dot", &holder->transform());
        const float size = 10.0f + 1.5f * static_cast<float>(i);   // growing toward the finger
        dot->AddComponent<RectTransform>()->SetAnchored(Vector2(0, 0), Vector2(0, 0), Vector2(size, size));
        auto* image = dot->AddComponent<Image>();
        // Opacity grows with size, from 0.35 at the first dot to 0.87 at the last.
        image->color = Color(1.0f, 1.0f, 1.0f, 0.35f + 0.04f * static_cast<float>(i));
        image->raycastTarget = false;
        dot->SetActive(false);
        trail->dots.emplace_back(dot);
    }
    return trail;
}

void SwipeTrail::Update() {
    if (Input::touchCount() == 0) {
        Hide();
        return;
    }
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began) {
        down_ = true;
        from_x_ = t.position.x;
        from_y_ = t.position.y;
    }
    if (!down_ || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        Hide();
        return;
    }
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        GameObject* dot = dots[i].get();
        if (!dot) continue;
        // Runs from 1/14 to 1, so the last dot lies under the finger and none on the start. For a
        // swipe from x 100 to 240, dot 6 has k = 0.5 and sits at 170.
        const float k = static_cast<float>(i + 1) / static_cast<float>(dots.size());
        const Vector2 at(from_x_ + (t.position.x - from_x_) * k, from_y_ + (t.position.y - from_y_) * k);
        if (auto* rect = dot->GetComponent<RectTransform>()) rect->SetAnchoredPosition(at);
        if (!dot->activeSelf()) dot->SetActive(true);
    }
}

void SwipeTrail::OnDisable() { Hide(); }

void SwipeTrail::Hide() {
    down_ = false;
    for (const Ref<GameObject>& dot : dots)
        if (dot && dot->activeSelf()) dot->SetActive(false);
}
