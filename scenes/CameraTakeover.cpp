// CameraTakeover.cpp -- switching the player's camera off and on around a temporary one.
#include "scenes/CameraTakeover.h"

#include "platform/core/Core.h"
#include "platform/render/Camera.h"

void CameraTakeover::OnEnable() {
    Camera* own = GetComponent<Camera>();
    Camera* current = Camera::main();
    if (current && current != own) {
        replaced_ = current;
        current->SetEnabled(false);
    }
}

void CameraTakeover::OnDisable() {
    if (replaced_) replaced_->SetEnabled(true);
    replaced_.reset();
}
