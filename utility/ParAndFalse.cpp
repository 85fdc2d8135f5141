// ParAndFalse.cpp -- re-parenting under the given object.
#include "utility/ParAndFalse.h"

#include "platform/core/GameObject.h"

void ParAndFalse::Awake() {
    if (gm && gm.get() != &gameObject()) transform().SetParent(&gm->transform());
}
