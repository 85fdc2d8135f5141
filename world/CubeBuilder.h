// CubeBuilder.h -- meshing of full cubes: face tables, the face test, turned textures and smoothed vertex light.
#pragma once

#include <array>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "world/BlockDirection.h"
#include "world/CubeFace.h"
#include "world/Vector3i.h"

class ChunkNeighbourhood;
class Cube;
class MeshBuilder;

// The face order, neighbour steps, vertex tables and vertex colours here serve every box-shaped
// builder (cactus and fluid too). Positions are chunk-local: a cell at local (x, y, z) spans
// x - 0.5 .. x + 0.5 on each axis; front faces run clockwise seen from outside.
class CubeBuilder {
public:
    static constexpr std::array<CubeFace, 6> faces{CubeFace::Front, CubeFace::Back, CubeFace::Right,
                                                   CubeFace::Left,  CubeFace::Top,  CubeFace::Bottom};
    // Neighbour step of each face, in `faces` order.
    static constexpr std::array<Vector3i, 6> directions{Vector3i(0, 0, 1),  Vector3i(0, 0, -1), Vector3i(1, 0, 0),
                                                        Vector3i(-1, 0, 0), Vector3i(0, 1, 0),  Vector3i(0, -1, 0)};
    // Four vertices per face, indexed by CubeFace value.
    static constexpr std::array<std::array<Vector3, 4>, 6> vertices{{
        {Vector3(-0.5f, -0.5f, 0.5f), Vector3(-0.5f, 0.5f, 0.5f), Vector3(0.5f, 0.5f, 0.5f), Vector3(0.5f, -0.5f, 0.5f)},
        {Vector3(0.5f, -0.5f, -0.5f), Vector3(0.5f, 0.5f, -0.5f), Vector3(-0.5f, 0.5f, -0.5f), Vector3(-0.5f, -0.5f, -0.5f)},
        {Vector3(0.5f, -0.5f, 0.5f), Vector3(0.5f, 0.5f, 0.5f), Vector3(0.5f, 0.5f, -0.5f), Vector3(0.5f, -0.5f, -0.5f)},
        {Vector3(-0.5f, -0.5f, -0.5f), Vector3(-0.5f, 0.5f, -0.5f), Vector3(-0.5f, 0.5f, 0.5f), Vector3(-0.5f, -0.5f, 0.5f)},
        {Vector3(0.5f, 0.5f, -0.5f), Vector3(0.5f, 0.5f, 0.5f), Vector3(-0.5f, 0.5f, 0.5f), Vector3(-0.5f, 0.5f, -0.5f)},
        {Vector3(-0.5f, -0.5f, -0.5f), Vector3(-0.5f, -0.5f, 0.5f), Vector3(0.5f, -0.5f, 0.5f), Vector3(0.5f, -0.5f, -0.5f)},
    }};
    // Face normal, indexed by CubeFace value.
    static constexpr std::array<Vector3, 6> normals{Vector3(0, 0, 1),  Vector3(0, 0, -1), Vector3(1, 0, 0),
                                                    Vector3(-1, 0, 0), Vector3(0, 1, 0),  Vector3(0, -1, 0)};

    // Appends the visible faces of the cube at `worldPosition` (geometry unless onlyLight, and
    // always their colours). The cell must be a cube of the captured chunk.
    static void Build(const Vector3i& localPosition, const Vector3i& worldPosition, const ChunkNeighbourhood& cells,
                      MeshBuilder& mesh, bool onlyLight);
    // The neighbour is empty, holds a block that is not a cube, or holds a cube whose alpha is set.
    static bool IsFaceVisible(const ChunkNeighbourhood& cells, const Vector3i& neighbour);
    // Indices, vertices, normals and the face's rectangle of the turned cube.
    static void BuildFace(CubeFace face, const Cube& cube, BlockDirection direction, const Vector3i& localPosition,
                          MeshBuilder& mesh);
    // One vertex colour per face vertex.
    static void BuildFaceLight(CubeFace face, const ChunkNeighbourhood& cells, const Vector3i& worldPosition,
                               MeshBuilder& mesh);
    // The light of face vertex `v` of the block at `p`: the average of the three or four cells
    // that touch the vertex on the outer side of the face (three when both side cells are opaque).
    static Color GetVertexColor(const ChunkNeighbourhood& cells, const Vector3i& p, const Vector3& v, CubeFace face);

    static int FaceIndex(CubeFace face) { return static_cast<int>(face); }
};
