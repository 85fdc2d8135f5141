// OneShotEffect.h -- an effect object that removes itself once it has played.
#pragma once

#include "platform/core/Component.h"

// Impacts, auras and sparkles: made, played once, gone after `lifetime` seconds of game time.
class OneShotEffect : public Component {
public:
    float lifetime = 1.0f;

    void Start() override;

private:
    Routine Played();
};
