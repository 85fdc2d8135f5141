// Cube.h -- a full textured box that can be turned to face one of four directions.
#pragma once

#include "platform/math/Rect.h"
#include "world/Block.h"
#include "world/BlockDirection.h"
#include "world/CubeBuilder.h"
#include "world/CubeFace.h"

class Cube : public Block {
public:
    // One rectangle per side of the unturned cube: forward is drawn on Front (+z), and so on.
    Rect forward;
    Rect back;
    Rect right;
    Rect left;
    Rect up;
    Rect down;

    // The rectangle drawn on geometric face `face` of a cell turned to `direction`.
    Rect GetFace(CubeFace face, BlockDirection direction) const;
    // The side whose rectangle shows on `face` when turned to `direction`; Top and Bottom stay.
    static CubeFace TransformFace(CubeFace face, BlockDirection direction);

    void Build(const Vector3i& localPosition, const Vector3i& worldPosition, const ChunkNeighbourhood& cells,
               MeshBuilder& mesh, bool onlyLight) const override {
        CubeBuilder::Build(localPosition, worldPosition, cells, mesh, onlyLight);
    }
    Rect GetPreviewFace() const override { return forward; }
    bool IsSolid() const override { return true; }
};
