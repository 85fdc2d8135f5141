// Fluid.h -- a full box drawn only against empty cells, for water.
#pragma once

#include "platform/math/Rect.h"
#include "world/Block.h"

class Fluid : public Block {
public:
    // One rectangle for all six faces.
    Rect face;

    Rect GetPreviewFace() const override { return face; }
    bool IsSolid() const override { return false; }
};
