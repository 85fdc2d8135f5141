// FighterBody.h -- the stand-in body of a battle fighter: one coloured primitive per species.
#pragma once

#include "platform/math/Color.h"

class GameObject;

// Adds a child "Body" to `fighter`: a primitive chosen by species index, `height` tall standing
// on the fighter's feet, in `color`. The one place to swap in a fuller creature body.
void AddFighterBody(GameObject& fighter, int species, Color color, float height);
