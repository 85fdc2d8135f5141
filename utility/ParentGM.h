// ParentGM.h -- puts its object under the scene's "GameController" object at creation.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;

class ParentGM : public Component {
public:
    // The object tagged "GameController"; stays empty (and the object where it is) without one.
    Ref<GameObject> gm;

    void Awake() override;
};
