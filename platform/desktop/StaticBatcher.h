// StaticBatcher.h -- merges meshes that stay still into a few world-space meshes, one draw each.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/desktop/GpuMesh.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"

class Material;
class Mesh;

// The vertices, normals, uv, colours and triangles of several submeshes placed in world space.
struct MergedGeometry {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;

    // Appends the part of `mesh` that `submesh` uses, carried through `model` (normals through
    // its inverse transpose). Missing attributes read as the window's defaults: normal up, uv 0,
    // colour white. Only the vertices the submesh's triangles use are copied.
    void Append(const Mesh& mesh, int submesh, const Matrix4x4& model);
    void Clear();
    // Writes everything into `mesh` as its single submesh.
    void ToMesh(Mesh& mesh) const;
};

// Every frame the renderer offers each opaque or cutout submesh it would draw. One that has kept
// the same mesh (by identity and change counters), placement, material and layer for
// kStableFrames frames joins the batch of its material, layer and 32-unit cell; a member that
// changes in any way, or is not offered in a frame (disabled, destroyed, made transparent),
// leaves it, and the batch is rebuilt without it. Only batches whose members changed are
// rebuilt and uploaded again.
class StaticBatcher {
public:
    static constexpr int kStableFrames = 8;
    static constexpr int kMaxBatchVertices = 65536;
    static constexpr float kCellSize = 32.0f;

    // What the renderer would draw: one submesh of a renderer (`rendererId` is its instance id,
    // never reused), with its material, placement, world bounds and layer. The pointers are only
    // read during the call.
    struct Offer {
        uint64_t rendererId = 0;
        int submesh = 0;
        const std::shared_ptr<Mesh>* mesh = nullptr;
        const std::shared_ptr<Material>* material = nullptr;
        const Matrix4x4* model = nullptr;
        Bounds worldBounds;
        int layer = 0;
    };

    struct Batch {
        std::shared_ptr<Material> material;
        int layer = 0;
        Bounds bounds;
        std::shared_ptr<Mesh> mesh;   // world space, one submesh
        GpuMesh gpu;                  // synced by the renderer when it draws the batch
        int members = 0;
    };

    void BeginFrame();
    void Add(const Offer& offer);
    // Drops members that were not offered and rebuilds the merged meshes of the batches that
    // changed (their change counters move, so the renderer uploads them again); returns the
    // number rebuilt. Touches no GPU state.
    int EndFrame();

    // Whether the batches draw this submesh now (the renderer then skips it).
    bool IsBatched(uint64_t rendererId, int submesh) const;
    const std::vector<Batch*>& batches() const { return live_; }
    int batchedSubmeshes() const;

private:
    using Key = std::tuple<const Material*, int, int, int, int>;   // material, layer, cell x y z
    struct Member {
        const Mesh* mesh_ptr = nullptr;   // compared; `mesh` tells whether it still lives
        std::weak_ptr<Mesh> mesh;
        uint64_t geometry_version = 0;
        uint64_t colors_version = 0;
        std::shared_ptr<Material> material;
        Matrix4x4 model;
        Bounds bounds;
        int layer = 0;
        int stable = 0;        // frames unchanged
        bool seen = false;     // offered this frame
        bool batched = false;  // part of its batch's current mesh
        Key key{};
        int vertices = 0;
    };

    static Key KeyOf(const Member& m);

    struct IdHash {
        size_t operator()(const std::pair<uint64_t, int>& id) const {
            return std::hash<uint64_t>()(id.first * 31u + static_cast<uint64_t>(id.second));
        }
    };
    std::unordered_map<std::pair<uint64_t, int>, Member, IdHash> members_;
    std::map<Key, std::unique_ptr<Batch>> batches_;
    std::map<Key, bool> dirty_;
    std::vector<Batch*> live_;
};
