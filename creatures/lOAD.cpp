// lOAD.cpp -- the restart trigger.
#include "creatures/lOAD.h"

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

// Keeps no state, so each entry by a collider tagged "Player" requests the load anew; other
// colliders are ignored.
void lOAD::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) SceneManager::Current().LoadScene("models");
}
