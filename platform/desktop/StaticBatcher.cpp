// StaticBatcher.cpp -- tracking still submeshes and merging them per material and cell.
#include "platform/desktop/StaticBatcher.h"

#include <cmath>
#include <cstring>

#include "platform/render/Mesh.h"

namespace {

// Finds submeshes that have stopped changing and merges them into shared world-space meshes. A
// frame runs BeginFrame, one Add per submesh, then EndFrame: Add compares each offer with what was
// remembered and counts unchanged frames, and EndFrame drops unseen members, lets stable ones join
// and rebuilds the batches marked dirty. A changed member stops counting as batched at once, but
// its old geometry stays in the merged mesh until EndFrame, so drawing batches before that would
// show it twice.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

// The inverse transpose of the upper 3x3 of `m`, for carrying normals.
Matrix4x4 NormalMatrix(const Matrix4x4& m) {
    // With a scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), still perpendicular to
    // the stretched face; the model matrix itself would tilt it to (2, 1, 0).
    const Matrix4x4 inv = m.InverseAffine();
    Matrix4x4 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.at(r, c) = inv.at(c, r);
    return out;
}

// Floor rather than truncation keeps cells equally wide across zero: -5 / 32 gives cell -1, where
// a plain cast would put it in cell 0 with +5.
int Cell(float v) { return static_cast<int>(std::floor(v / StaticBatcher::kCellSize)); }

}  // namespace

void MergedGeometry::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
}

void MergedGeometry::Append(const Mesh& mesh, int submesh, const Matrix4x4& model) {
    const std::vector<int>& tris = mesh.GetTriangles(submesh);
    if (tris.empty()) return;
    const int n = mesh.vertexCount();
    const bool has_normals = static_cast<int>(mesh.normals().size()) == n;
    const bool has_uv = static_cast<int>(mesh.uv().size()) == n;
    const bool has_colors = static_cast<int>(mesh.colors().size()) == n;
    const Matrix4x4 normal_matrix = NormalMatrix(model);
    std::unordered_map<int, int> remap;
    remap.reserve(tris.size());
    // All indices are checked before anything is appended, so a bad one leaves the merged geometry
    // as it was.
    for (int index : tris) {
        if (index < 0 || index >= n) return;   // the mesh keeps indices in range; never read past it
    }
    for (int index : tris) {
        // New indices count on from the vertices already merged: with 100 present, triangle
        // indices 7, 9, 8, 8, 9, 3 become 100, 101, 102, 102, 101, 103.
        auto [it, added] = remap.emplace(index, static_cast<int>(vertices.size()));
        if (added) {
            const size_t i = static_cast<size_t>(index);
            vertices.push_back(model.MultiplyPoint3x4(mesh.vertices()[i]));
            normals.push_back(has_normals ? normal_matrix.MultiplyVector(mesh.normals()[i]).normalized()
                                          : model.MultiplyVector(Vector3::up()).normalized());
            uv.push_back(has_uv ? mesh.uv()[i] : Vector2::zero());
            colors.push_back(has_colors ? mesh.colors()[i] : Color::white());
        }
        triangles.push_back(it->second);
    }
}

void MergedGeometry::ToMesh(Mesh& mesh) const {
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetUVs(uv);
    mesh.SetColors(colors);
    mesh.SetTriangles(triangles, 0);
}

StaticBatcher::Key StaticBatcher::KeyOf(const Member& m) {
    const Vector3 c = m.bounds.center;
    return Key{m.material.get(), m.layer, Cell(c.x), Cell(c.y), Cell(c.z)};
}

void StaticBatcher::BeginFrame() {
    for (auto& [id, m] : members_) m.seen = false;
}

void StaticBatcher::Add(const Offer& o) {
    const std::shared_ptr<Mesh>& mesh = *o.mesh;
    const std::shared_ptr<Material>& material = *o.material;
    Member& m = members_[{o.rendererId, o.submesh}];
    // A freed mesh's address may come back for a new one; the weak pointer tells them apart.
    const bool same = mesh && m.mesh_ptr == mesh.get() && !m.mesh.expired() &&
                      m.geometry_version == mesh->geometryVersion() && m.colors_version == mesh->colorsVersion() &&
                      m.material == material && m.layer == o.layer && SameMatrix(m.model, *o.model);
    m.seen = true;
    if (same) {
        // The first offer leaves the count at 0, so a still submesh reaches 8 on its ninth frame.
        // A null mesh never counts as the same and so never joins.
        if (m.stable < kStableFrames) ++m.stable;
        return;
    }
    // The key stored on joining names the batch that holds the old geometry; one worked out from
    // the new bounds or material could name another.
    if (m.batched) dirty_[m.key] = true;
    m.batched = false;
    m.mesh_ptr = mesh.get();
    m.mesh = mesh;
    m.geometry_version = mesh ? mesh->geometryVersion() : 0;
    m.colors_version = mesh ? mesh->colorsVersion() : 0;
    m.material = material;
    m.model = *o.model;
    m.bounds = o.worldBounds;
    m.layer = o.layer;
    m.stable = 0;
    m.vertices = mesh ? mesh->vertexCount() : 0;
}

int StaticBatcher::EndFrame() {
    // Members gone or changed leave; members now stable join.
    std::map<Key, int> load;
    for (auto it = members_.begin(); it != members_.end();) {
        Member& m = it->second;
        if (!m.seen) {
            if (m.batched) dirty_[m.key] = true;
            it = members_.erase(it);
            continue;
        }
        // Staying members are totalled before any join, or newcomers would be admitted against a
        // load that is too low.
        if (m.batched) load[m.key] += m.vertices;
        ++it;
    }
    for (auto& [id, m] : members_) {
        if (m.batched || m.stable < kStableFrames || !m.material) continue;
        const Key key = KeyOf(m);
        // A full batch leaves the rest to be drawn one by one.
        if (load[key] + m.vertices > kMaxBatchVertices) continue;
        // The load counts the whole mesh's vertices although Append copies only those the submesh
        // uses, so it is an upper bound. At 65000, a mesh of 600 is passed over while a later one
        // of 500 still fits.
        load[key] += m.vertices;
        m.key = key;
        m.batched = true;
        dirty_[key] = true;
    }

    int rebuilt = 0;
    MergedGeometry merged;
    // Each dirty batch is refilled from scratch by a pass over all members, so the cost grows with
    // dirty batches times members.
    for (const auto& [key, flag] : dirty_) {
        merged.Clear();
        Bounds bounds;
        bool first = true;
        int count = 0;
        std::shared_ptr<Material> material;
        int layer = 0;
        for (const auto& [id, m] : members_) {
            if (!m.batched || m.key != key) continue;
            std::shared_ptr<Mesh> mesh = m.mesh.lock();
            if (!mesh) continue;
            merged.Append(*mesh, id.second, m.model);
            // Starting from a member's own box keeps the default Bounds out of the result.
            if (first) bounds = m.bounds;
            else {
                bounds.Encapsulate(m.bounds.min());
                bounds.Encapsulate(m.bounds.max());
            }
            first = false;
            material = m.material;
            layer = m.layer;
            ++count;
        }
        // No live member is left, so the batch goes, and its hold on the material with it.
        if (count == 0) {
            batches_.erase(key);
            continue;
        }
        std::unique_ptr<Batch>& batch = batches_[key];
        if (!batch) {
            batch = std::make_unique<Batch>();
            batch->mesh = std::make_shared<Mesh>();
        }
        merged.ToMesh(*batch->mesh);
        batch->material = material;
        batch->layer = layer;
        batch->bounds = bounds;
        batch->members = count;
        ++rebuilt;
    }
    dirty_.clear();
    // These are raw pointers into batches_, gathered after the erasures above; a later EndFrame
    // may free what they point to.
    live_.clear();
    for (auto& [key, batch] : batches_) live_.push_back(batch.get());
    return rebuilt;
}

bool StaticBatcher::IsBatched(uint64_t rendererId, int submesh) const {
    auto it = members_.find({rendererId, submesh});
    return it != members_.end() && it->second.batched;
}

int StaticBatcher::batchedSubmeshes() const {
    int n = 0;
    for (const auto& [id, m] : members_) n += m.batched ? 1 : 0;
    return n;
}
