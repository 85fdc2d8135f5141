// PlayerHints.h -- the player controller's small helpers: shown objects and the bag's tutorial hints.
#pragma once

#include "economy/Bag.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace PlayerHints {

inline bool Shown(const Ref<GameObject>& g) { return g && g->activeSelf(); }
inline void Show(const Ref<GameObject>& g, bool shown) {
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}
// The bag's tutorial hint k, or none (destroyed, or no bag).
inline GameObject* Hint(const Bag* bag, int k) {
    return bag && k >= 0 && k < Bag::kHints ? bag->tutorials[k].get() : nullptr;
}
inline void ShowHint(const Bag* bag, int k, bool shown) {
    if (GameObject* h = Hint(bag, k); h && h->activeSelf() != shown) h->SetActive(shown);
}
inline bool TutorialRuns(const Bag* bag) { return bag && bag->tutor_is_gone; }

}  // namespace PlayerHints
