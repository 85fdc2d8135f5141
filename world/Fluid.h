// Fluid.h -- a full box drawn only against empty cells, for water.
#pragma once

#include "platform/math/Rect.h"
#include "world/Block.h"
#include "world/FluidBuilder.h"

class Fluid : public Block {
public:
    // One rectangle for all six faces.
    Rect face;

    void Build(const Vector3i& localPosition, const Vector3i& worldPosition, const ChunkNeighbourhood& cells,
               MeshBuilder& mesh, bool onlyLight) const override {
        FluidBuilder::Build(localPosition, worldPosition, cells, mesh, onlyLight);
    }
    Rect GetPreviewFace() const override { return face; }
    bool IsSolid() const override { return false; }
};
