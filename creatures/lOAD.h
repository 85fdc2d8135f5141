// lOAD.h -- a trigger that loads the world scene again when the player walks into it.
#pragma once

#include "platform/core/Component.h"

class lOAD : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};
