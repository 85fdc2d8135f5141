// TileStyle.h -- the look of one atlas tile: a named pattern and its colours.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"

struct TileStyle {
    // One of TilePainter's pattern names.
    std::string pattern;
    // The pattern's colours, main colour first.
    std::vector<Color32> colors;
};
