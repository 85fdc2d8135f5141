// BlockData.h -- the content of one map cell: a block type (none when empty) and a direction.
#pragma once

#include "world/Block.h"
#include "world/BlockDirection.h"

// The default value (no block, Z_PLUS) is the empty cell.
struct BlockData {
    Block* block = nullptr;
    BlockDirection direction = BlockDirection::Z_PLUS;

    constexpr BlockData() = default;
    constexpr explicit BlockData(Block* b) : block(b) {}
    constexpr BlockData(Block* b, BlockDirection d) : block(b), direction(d) {}

    void SetDirection(BlockDirection d) { direction = d; }
    BlockDirection GetDirection() const { return direction; }
    Block* GetBlock() const { return block; }

    // The emitted light of the block; 0 when empty.
    int GetLight() const { return block ? block->light : 0; }
    bool IsEmpty() const { return block == nullptr; }
    // Empty, or a block that lets light in and faces show through.
    bool IsAlpha() const { return block == nullptr || block->alpha; }
    bool IsSolid() const { return block != nullptr && block->IsSolid(); }
    bool IsFluid() const;

    bool operator==(const BlockData& o) const { return block == o.block && direction == o.direction; }
};
