// MeshBuilder.h -- the lists a chunk mesh is built in: positions, uv, normals, light colours, triangles per atlas.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class Mesh;

// Reused for every chunk (ChunkBuilder::meshData), so the lists keep their capacity between
// builds. After a full pass vertices, uv, normals and colors have equal length; after a
// light-only pass only colors is filled.
class MeshBuilder {
public:
    // Chunk-local positions.
    std::vector<Vector3> vertices;
    // Atlas texture coordinates.
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    // Block light level / 15 in r, g and b; sun light level / 15 in a.
    std::vector<Color> colors;
    // One triangle list per submesh: list i holds the blocks whose atlasId is i. The number of
    // lists only grows, so once atlas n has been built every later mesh has n + 1 submeshes.
    std::vector<std::vector<int>> indices;

    // Empties the four lists and every index list; keeps the number of index lists.
    void Clear();
    // The triangle list of submesh `index` (>= 0), adding empty lists up to it first. The
    // reference holds until the next call.
    std::vector<int>& GetIndices(int index);
    // Fills `mesh` (made when null) from the lists, one submesh per index list, and returns it;
    // with no vertices returns null, dropping the given mesh.
    std::shared_ptr<Mesh> ToMesh(std::shared_ptr<Mesh> mesh) const;
};
