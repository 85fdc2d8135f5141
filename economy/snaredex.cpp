// snaredex.cpp -- switching the bag screen's tabs.
#include "economy/snaredex.h"

#include "platform/core/GameObject.h"

// Switches the bag's three tabs through ShowOnly, which activates the requested one and
// deactivates the others, skipping any unset reference.
void snaredex::Start() { ShowOnly(snaredex_vk); }

void snaredex::VKLADKA_SHOP() { ShowOnly(shop_vk); }
void snaredex::VKLADKA_SNAREDEX() { ShowOnly(snaredex_vk); }
void snaredex::VKLADKA_GIFT() { ShowOnly(gift_vk); }

void snaredex::ShowOnly(const Ref<GameObject>& tab) {
    // A tab already showing is left alone, along with the other two.
    if (tab && tab->activeSelf()) return;
    for (const Ref<GameObject>* t : {&snaredex_vk, &shop_vk, &gift_vk})
        if (*t) (*t)->SetActive(*t == tab);
}
