// MusicDirector.h -- which music loop plays, the loading-done chime, and the stored volumes.
#pragma once

#include "platform/core/Component.h"

// One per scene. At creation it applies the stored volumes and the buttons' click. In the menu the
// calm loop plays at once; in the world nothing changes while the world loads, then the
// loading-done chime sounds and the calm loop plays, the fight loop while a fight is going.
class MusicDirector : public Component {
public:
    bool inWorld = true;

    void Awake() override;
    void Update() override;

private:
    bool loaded_ = false;
};
