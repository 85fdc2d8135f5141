// ShopCarousel.h -- moves the shop's strip of offers one step left or right and hides the items off the page.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;

// The strip slides toward its step at a fixed speed in unscaled time; items farther than
// kShownHalfWidth from the centre are hidden (the interface has no clipping), which also takes
// them out of the selection trigger.
class ShopCarousel : public Component {
public:
    static constexpr float kSpacing = 300.0f;        // canvas units between items
    static constexpr float kSpeed = 1500.0f;         // canvas units per second
    static constexpr float kShownHalfWidth = 320.0f;

    Ref<GameObject> strip;
    std::vector<Ref<GameObject>> items;
    int index = 0;

    void Update() override;

    void Next();
    void Prev();
};
