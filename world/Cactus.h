// Cactus.h -- a box whose four sides are set in by 1/16 of a cell.
#pragma once

#include "platform/math/Rect.h"
#include "world/Block.h"
#include "world/CactusBuilder.h"
#include "world/CubeFace.h"

class Cactus : public Block {
public:
    // The four sides.
    Rect side;
    // Top and bottom.
    Rect slice;

    // side for the four sides, slice for Top and Bottom, an all-zero rectangle for anything else.
    Rect GetFace(CubeFace face) const;

    void Build(const Vector3i& localPosition, const Vector3i& worldPosition, const ChunkNeighbourhood& cells,
               MeshBuilder& mesh, bool onlyLight) const override {
        CactusBuilder::Build(localPosition, worldPosition, cells, mesh, onlyLight);
    }
    Rect GetPreviewFace() const override { return side; }
    bool IsSolid() const override { return true; }
};
