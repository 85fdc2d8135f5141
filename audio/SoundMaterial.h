// SoundMaterial.h -- what a block sounds like underfoot, broken and placed.
#pragma once

#include <string_view>

#include "audio/Sfx.h"

enum class SoundMaterial { Grass, Stone, Sand, Wood, Plant, Glass, Water };

// By block name (the catalogue's names); unknown names sound like stone, the commonest block.
SoundMaterial MaterialOfBlock(std::string_view blockName);

// Footsteps have four kinds: soft ground (grass, plants), hard (stone, wood, glass), sand and
// water.
Sfx StepFor(SoundMaterial m);
Sfx BreakFor(SoundMaterial m);
Sfx PlaceFor(SoundMaterial m);
