// DrawList.h -- the surfaces one camera draws this frame, and the order they are drawn in.
#pragma once

#include <cstddef>
#include <vector>

#include <memory>

#include "platform/math/Matrix4x4.h"

class GpuMesh;
class Material;
class Texture2D;

struct DrawItem {
    const Material* material = nullptr;
    // When set, drawn with this texture instead of the material's (a sprite's own picture).
    const std::shared_ptr<Texture2D>* texture = nullptr;
    // A mesh submesh, or (mesh null) a range of the frame's billboard stream.
    const GpuMesh* mesh = nullptr;
    int submesh = 0;
    size_t streamFirst = 0;
    size_t streamCount = 0;
    Matrix4x4 model;          // identity for the stream, which is already in world space
    int queue = 2000;
    int sortingOrder = 0;
    float distance = 0.0f;    // from the camera to the renderer's bounds centre
    bool cullBackFaces = true;
};

// Queues at or below this one are solid: drawn nearest first, so that the depth test rejects
// hidden pixels before they are shaded (fill rate is what a software rasteriser runs out of
// first). Above it surfaces blend with what is behind them and are drawn back to front.
constexpr int kLastSolidQueue = 2500;

// Ascending queue. Solid queues: nearest first, equal distances grouped by material and mesh.
// Blended queues: ascending sortingOrder, then farthest first. Equal items keep their order.
void SortDrawItems(std::vector<DrawItem>& items);
