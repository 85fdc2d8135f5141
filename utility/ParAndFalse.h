// ParAndFalse.h -- puts its object under a given object at creation.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;

class ParAndFalse : public Component {
public:
    // Set by the scene; unset leaves the object where it is.
    Ref<GameObject> gm;

    void Awake() override;
};
