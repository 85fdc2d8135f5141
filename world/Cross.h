// Cross.h -- two crossed diagonal planes drawn from both sides, for plants.
#pragma once

#include "platform/math/Rect.h"
#include "world/Block.h"
#include "world/CrossBuilder.h"

// A block that holds one texture rectangle and leaves meshing to CrossBuilder, which casts the
// block back to Cross to read it.
class Cross : public Block {
public:
    // Drawn on both planes, and returned as the preview face too.
    Rect face;

    void SetFace(const Rect& r) { face = r; }
    const Rect& GetFace() const { return face; }

    void Build(const Vector3i& localPosition, const Vector3i& worldPosition, const ChunkNeighbourhood& cells,
               MeshBuilder& mesh, bool onlyLight) const override {
        CrossBuilder::Build(localPosition, worldPosition, cells, mesh, onlyLight);
    }
    Rect GetPreviewFace() const override { return face; }
    bool IsSolid() const override { return false; }
};
