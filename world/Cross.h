// Cross.h -- two crossed diagonal planes drawn from both sides, for plants.
#pragma once

#include "platform/math/Rect.h"
#include "world/Block.h"

class Cross : public Block {
public:
    Rect face;

    void SetFace(const Rect& r) { face = r; }
    const Rect& GetFace() const { return face; }

    Rect GetPreviewFace() const override { return face; }
    bool IsSolid() const override { return false; }
};
