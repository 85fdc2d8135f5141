// CrossBuilder.h -- meshing of plants: two diagonal planes, each drawn from both sides, lit by their own cell.
#pragma once

#include <array>

#include "platform/math/Vector3.h"
#include "world/Vector3i.h"

class ChunkNeighbourhood;
class MeshBuilder;

class CrossBuilder {
public:
    // Two diagonal planes: vertices 0-3 from (-x, -z) to (+x, +z), 4-7 from (-x, +z) to (+x, -z).
    static constexpr std::array<Vector3, 8> vertices{
        Vector3(-0.5f, -0.5f, -0.5f), Vector3(-0.5f, 0.5f, -0.5f), Vector3(0.5f, 0.5f, 0.5f),
        Vector3(0.5f, -0.5f, 0.5f),   Vector3(-0.5f, -0.5f, 0.5f), Vector3(-0.5f, 0.5f, 0.5f),
        Vector3(0.5f, 0.5f, -0.5f),   Vector3(0.5f, -0.5f, -0.5f)};
    // Exactly +-0.7 on x and z, not normalised.
    static constexpr std::array<Vector3, 8> normals{
        Vector3(-0.7f, 0.0f, 0.7f), Vector3(-0.7f, 0.0f, 0.7f), Vector3(-0.7f, 0.0f, 0.7f), Vector3(-0.7f, 0.0f, 0.7f),
        Vector3(0.7f, 0.0f, 0.7f),  Vector3(0.7f, 0.0f, 0.7f),  Vector3(0.7f, 0.0f, 0.7f),  Vector3(0.7f, 0.0f, 0.7f)};
    // Relative to the cross's first vertex: each plane's two triangles, then the same turned
    // round for the back side.
    static constexpr std::array<int, 24> indices{2, 1, 0, 3, 2, 0, 0, 2, 3, 0, 1, 2,
                                                 6, 5, 4, 7, 6, 4, 4, 6, 7, 4, 5, 6};

    // Appends the cross at `worldPosition` (geometry unless onlyLight, and always its colours).
    // The cell must be a cross of the captured chunk.
    static void Build(const Vector3i& localPosition, const Vector3i& worldPosition, const ChunkNeighbourhood& cells,
                      MeshBuilder& mesh, bool onlyLight);
    static void BuildCross(const Vector3i& localPosition, const Vector3i& worldPosition,
                           const ChunkNeighbourhood& cells, MeshBuilder& mesh);
    // The cell's own light colour on all eight vertices.
    static void BuildCrossLight(const ChunkNeighbourhood& cells, const Vector3i& worldPosition, MeshBuilder& mesh);
};
