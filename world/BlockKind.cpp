// BlockKind.cpp -- classifying a block type by kind.
#include "world/BlockKind.h"

#include "world/Cactus.h"
#include "world/Cross.h"
#include "world/Cube.h"
#include "world/Fluid.h"

// Classifies by trying one dynamic cast after another: null returns at once, a cube after a single
// cast, and a type matching no kind only after all four.
BlockKind KindOf(const Block* block) {
    if (!block) return BlockKind::None;
    if (dynamic_cast<const Cube*>(block)) return BlockKind::Cube;
    if (dynamic_cast<const Fluid*>(block)) return BlockKind::Fluid;
    if (dynamic_cast<const Cross*>(block)) return BlockKind::Cross;
    if (dynamic_cast<const Cactus*>(block)) return BlockKind::Cactus;
    return BlockKind::Other;
}
