// FluidBuilder.h -- meshing of fluids: full-cell faces drawn only against empty cells.
#pragma once

#include "world/CubeFace.h"
#include "world/Vector3i.h"

class ChunkNeighbourhood;
class Fluid;
class MeshBuilder;

// Faces, vertices and vertex colours as a cube's; one rectangle for all six faces.
class FluidBuilder {
public:
    // Appends the faces of the fluid at `worldPosition` that touch empty cells (geometry unless
    // onlyLight, and always their colours). The cell must be a fluid of the captured chunk.
    static void Build(const Vector3i& localPosition, const Vector3i& worldPosition, const ChunkNeighbourhood& cells,
                      MeshBuilder& mesh, bool onlyLight);
    // Only an empty neighbour shows the face: water meets water, ground and plants unseen.
    static bool IsFaceVisible(const ChunkNeighbourhood& cells, const Vector3i& neighbour);
    static void BuildFace(CubeFace face, const Fluid& fluid, const Vector3i& localPosition, MeshBuilder& mesh);
};
