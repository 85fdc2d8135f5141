// BlockKind.h -- which of the four block kinds a block type is, for meshing and face tests.
#pragma once

#include <cstdint>

class Block;

// Derived types count as their base kind (a type derived from Cube is a Cube).
enum class BlockKind : uint8_t {
    None = 0,   // no block: an empty cell
    Cube,
    Cross,
    Cactus,
    Fluid,
    Other,      // a block type of none of the four kinds
};

// Asks the type itself (a dynamic cast per kind), so callers that classify many cells keep
// the answer per block type.
BlockKind KindOf(const Block* block);
