// ShopCarousel.cpp -- sliding the strip and hiding the items off the page.
#include "scenes/ShopCarousel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

// Moves the strip toward -kSpacing * index, landing exactly on the goal once it is within one
// frame's step, then shows or hides items by their distance from the centre. Next and Prev just
// change the clamped index.
void ShopCarousel::Update() {
    if (!strip) return;
    Transform& t = strip->transform();
    Vector3 p = t.localPosition();
    const float goal = -kSpacing * static_cast<float>(index);
    const float step = kSpeed * Time::unscaledDeltaTime;
    p.x = std::fabs(goal - p.x) <= step ? goal : p.x + (goal > p.x ? step : -step);
    t.SetLocalPosition(p);
    // At rest the neighbours, 300 units away, still show; those at 600 do not.
    for (const Ref<GameObject>& item : items)
        if (item) item->SetActive(std::fabs(p.x + item->transform().localPosition().x) <= kShownHalfWidth);
}

void ShopCarousel::Next() { index = std::min(index + 1, static_cast<int>(items.size()) - 1); }

void ShopCarousel::Prev() { index = std::max(index - 1, 0); }
