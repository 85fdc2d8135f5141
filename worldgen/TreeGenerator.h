// TreeGenerator.h -- plants one tree: an ellipsoid crown of leaves around an 8-cell trunk.
#pragma once

#include "world/Vector3i.h"

class Block;
class Map;

// A missing wood or leaves type (null) leaves its cells unwritten.
class TreeGenerator {
public:
    Map* map;
    Block* wood;
    Block* leaves;

    TreeGenerator(Map& map, Block* wood, Block* leaves);
    // Looks up the first types named "Wood" and "Leaves" in the map's block set.
    explicit TreeGenerator(Map& map);

    void Generate(int x, int y, int z) { GenerateTree(x, y, z); }
    // (x, y, z) is the trunk's foot; the tree occupies heights y .. y + 9.
    void GenerateTree(int x, int y, int z);
    // Fills the empty cells of the ellipsoid 13 wide and 7 high around `centre`; never replaces a block.
    void GenerateLeaves(Vector3i centre);
};
