// CactusBuilder.h -- meshing of cacti: side planes set in by 1/16, top and bottom hidden by cubes and cacti.
#pragma once

#include <array>

#include "platform/math/Vector3.h"
#include "world/CubeFace.h"
#include "world/Vector3i.h"

class Cactus;
class ChunkNeighbourhood;
class MeshBuilder;

// Faces in CubeBuilder::faces order; vertex colours as a cube's (the set-in vertices lie on the
// same side of the centre on every axis, so they pick the same cells).
class CactusBuilder {
public:
    // The cube's table with the four side planes at +-0.4375 instead of +-0.5; each side plane
    // keeps the full width, so it reaches 1/16 past the planes it crosses. Indexed by CubeFace.
    static constexpr std::array<std::array<Vector3, 4>, 6> vertices{{
        {Vector3(-0.5f, -0.5f, 0.4375f), Vector3(-0.5f, 0.5f, 0.4375f), Vector3(0.5f, 0.5f, 0.4375f),
         Vector3(0.5f, -0.5f, 0.4375f)},
        {Vector3(0.5f, -0.5f, -0.4375f), Vector3(0.5f, 0.5f, -0.4375f), Vector3(-0.5f, 0.5f, -0.4375f),
         Vector3(-0.5f, -0.5f, -0.4375f)},
        {Vector3(0.4375f, -0.5f, 0.5f), Vector3(0.4375f, 0.5f, 0.5f), Vector3(0.4375f, 0.5f, -0.5f),
         Vector3(0.4375f, -0.5f, -0.5f)},
        {Vector3(-0.4375f, -0.5f, -0.5f), Vector3(-0.4375f, 0.5f, -0.5f), Vector3(-0.4375f, 0.5f, 0.5f),
         Vector3(-0.4375f, -0.5f, 0.5f)},
        {Vector3(0.5f, 0.5f, -0.5f), Vector3(0.5f, 0.5f, 0.5f), Vector3(-0.5f, 0.5f, 0.5f), Vector3(-0.5f, 0.5f, -0.5f)},
        {Vector3(-0.5f, -0.5f, -0.5f), Vector3(-0.5f, -0.5f, 0.5f), Vector3(0.5f, -0.5f, 0.5f), Vector3(0.5f, -0.5f, -0.5f)},
    }};

    // Appends the visible faces of the cactus at `worldPosition` (geometry unless onlyLight, and
    // always their colours). The cell must be a cactus of the captured chunk.
    static void Build(const Vector3i& localPosition, const Vector3i& worldPosition, const ChunkNeighbourhood& cells,
                      MeshBuilder& mesh, bool onlyLight);
    // Sides always; Top and Bottom unless the neighbour is an opaque cube or another cactus.
    static bool IsFaceVisible(const ChunkNeighbourhood& cells, CubeFace face, const Vector3i& neighbour);
    // Indices, vertices, normals and the cactus's side or slice rectangle.
    static void BuildFace(CubeFace face, const Cactus& cactus, const Vector3i& localPosition, MeshBuilder& mesh);
};
