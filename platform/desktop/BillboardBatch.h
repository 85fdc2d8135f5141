// BillboardBatch.h -- sprite quads and camera-facing particle quads gathered into one stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

class ParticleSystem;
class SpriteRenderer;

// Built on the CPU for one camera each frame, in world space, in the same vertex layout as
// uploaded meshes (8 floats: position, normal, uv; 4 colour bytes), so that the surface program
// draws both. Each Append returns the index range of what it added.
class BillboardBatch {
public:
    struct Range {
        size_t first = 0;   // into indices()
        size_t count = 0;
    };

    void Clear();
    // The sprite's rectangle in the object's xy plane around its pivot, facing -z, carried
    // through `model`. Flips mirror the picture about the pivot. Nothing for an empty sprite.
    Range AppendSprite(const SpriteRenderer& sprite, const Matrix4x4& model);
    // One square per live particle, centred on it, `size` across, spanning the camera's `right`
    // and `up` (world space) so that it faces the camera.
    Range AppendParticles(const ParticleSystem& system, Vector3 right, Vector3 up);

    const std::vector<float>& geometry() const { return geometry_; }
    const std::vector<uint8_t>& colors() const { return colors_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    size_t vertexCount() const { return geometry_.size() / 8; }

private:
    // Adds one quad: corners in order bottom-left, bottom-right, top-right, top-left, with the
    // given uv rectangle (u0, v0) to (u1, v1).
    void Quad(const Vector3 corners[4], Vector3 normal, float u0, float v0, float u1, float v1, const uint8_t rgba[4]);

    std::vector<float> geometry_;
    std::vector<uint8_t> colors_;
    std::vector<uint32_t> indices_;
};
