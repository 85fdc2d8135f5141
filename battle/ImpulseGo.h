// ImpulseGo.h -- one forward push at creation, then removal after its time.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Rigidbody;

class ImpulseGo : public Component {
public:
    static constexpr float kImpulse = 14.0f;
    static constexpr float kLifeSeconds = 4.0f;

    Ref<Rigidbody> rg;
    float time_live = kLifeSeconds;

    void Start() override;
    void Update() override;
};
