// BillboardBatch.cpp -- sprite and particle quads in world space.
#include "platform/desktop/BillboardBatch.h"

#include <utility>

#include "platform/desktop/MeshPacking.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Turns sprites and particles into world-space quads appended to shared vertex, colour and index
// arrays. Each append notes where the indices end, adds its quads through one common routine, and
// returns the stretch it added, so a caller can draw each piece separately from one upload. Ranges
// stay meaningful only until the batch is cleared, and the three arrays must grow together because
// indices count whole vertices.
void ToBytes(const Color& c, uint8_t out[4]) {
    out[0] = ChannelToByte(c.r);
    out[1] = ChannelToByte(c.g);
    out[2] = ChannelToByte(c.b);
    out[3] = ChannelToByte(c.a);
}

}  // namespace

void BillboardBatch::Clear() {
    geometry_.clear();
    colors_.clear();
    indices_.clear();
}

void BillboardBatch::Quad(const Vector3 corners[4], Vector3 normal, float u0, float v0, float u1, float v1,
                          const uint8_t rgba[4]) {
    // Taken before the corners go in, so the six indices point at this quad's own vertices.
    const uint32_t base = static_cast<uint32_t>(vertexCount());
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) {
        geometry_.insert(geometry_.end(), {corners[i].x, corners[i].y, corners[i].z, normal.x, normal.y, normal.z,
                                           uv[i][0], uv[i][1]});
        colors_.insert(colors_.end(), rgba, rgba + 4);
    }
    // Clockwise seen from the front (-z side for sprites, the camera for particles).
    indices_.insert(indices_.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
}

BillboardBatch::Range BillboardBatch::AppendSprite(const SpriteRenderer& sr, const Matrix4x4& model) {
    // An early return leaves the count at 0, which means nothing to draw.
    Range range{indices_.size(), 0};
    const Sprite* sprite = sr.sprite.get();
    if (!sprite) return range;
    const Vector2 size = sprite->worldSize();
    if (size.x <= 0.0f || size.y <= 0.0f) return range;
    // The pivot is a fraction of the size: width 4 with pivot 0.25 spans -1 to 3, and flipX below
    // turns that into 1 to -3.
    float x0 = -sprite->pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -sprite->pivot.y * size.y, y1 = y0 + size.y;
    const Rect uv = sprite->uvRect();
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    // Mirroring about the pivot moves the corners and swaps the picture's edges with them.
    if (sr.flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (sr.flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    Vector3 corners[4] = {model.MultiplyPoint3x4({x0, y0, 0}), model.MultiplyPoint3x4({x1, y0, 0}),
                          model.MultiplyPoint3x4({x1, y1, 0}), model.MultiplyPoint3x4({x0, y1, 0})};
    // Flipping both ways is a half turn and keeps the winding, so only a single flip needs the
    // repair.
    if (sr.flipX != sr.flipY) {
        // One mirror turns the winding; put it back so the quad still faces -z.
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
        // The corners traded places left to right, so u follows them and each corner keeps its
        // part of the picture.
        std::swap(u0, u1);
    }
    uint8_t rgba[4];
    ToBytes(sr.color, rgba);
    const Vector3 normal = model.MultiplyVector({0, 0, -1}).normalized();
    Quad(corners, normal, u0, v0, u1, v1, rgba);
    range.count = indices_.size() - range.first;
    return range;
}

BillboardBatch::Range BillboardBatch::AppendParticles(const ParticleSystem& system, Vector3 right, Vector3 up) {
    Range range{indices_.size(), 0};
    const Matrix4x4 toWorld = system.simulationToWorldMatrix();
    // The order of the factors sets the side: up (0, 1, 0) and right (1, 0, 0) give (0, 0, -1),
    // facing a camera that looks along +z.
    const Vector3 normal = Vector3::Cross(up, right).normalized();   // toward the camera
    for (const Particle& p : system.particles()) {
        // Written as a negation so that a NaN size is skipped along with zero and negative ones.
        if (!(p.size > 0.0f)) continue;
        const Vector3 c = toWorld.MultiplyPoint3x4(p.position);
        // Only the centre goes through the matrix, so the system's scale does not resize the
        // square.
        const Vector3 r = right * (p.size * 0.5f);
        const Vector3 u = up * (p.size * 0.5f);
        const Vector3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
        uint8_t rgba[4];
        ToBytes(p.color, rgba);
        Quad(corners, normal, 0.0f, 0.0f, 1.0f, 1.0f, rgba);
    }
    // Six indices per quad: three visible particles give a count of 18.
    range.count = indices_.size() - range.first;
    return range;
}
