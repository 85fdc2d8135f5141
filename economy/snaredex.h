// snaredex.h -- the bag screen's three tabs: creatures, shop and loot box.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;

// At start only the creatures tab shows; each tab operation shows its tab and hides the other two.
class snaredex : public Component {
public:
    Ref<GameObject> snaredex_vk;
    Ref<GameObject> shop_vk;
    Ref<GameObject> gift_vk;

    void Start() override;

    void VKLADKA_SHOP();
    void VKLADKA_SNAREDEX();
    void VKLADKA_GIFT();

private:
    void ShowOnly(const Ref<GameObject>& tab);
};
