// ImpulseGo.cpp -- the push and the countdown.
#include "battle/ImpulseGo.h"

#include "platform/core/Core.h"
#include "platform/physics/Rigidbody.h"

// Pushes the body once along the object's forward direction, then counts game time down each frame
// and destroys the object at zero.
void ImpulseGo::Start() {
    time_live = kLifeSeconds;
    rg = GetComponent<Rigidbody>();
    if (Rigidbody* body = rg.get()) body->AddForce(transform().forward() * kImpulse, ForceMode::Impulse);
}

void ImpulseGo::Update() {
    time_live -= Time::deltaTime;
    if (time_live <= 0.0f) Destroy(&gameObject());
}
