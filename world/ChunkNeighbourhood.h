// ChunkNeighbourhood.h -- the cells one chunk pass reads, copied once: the chunk and a one-cell border.
#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Color.h"
#include "world/BlockData.h"
#include "world/BlockKind.h"
#include "world/Vector3i.h"

class Block;
class Chunk;
class Map;

// Meshing reads each cell around a face many times (a vertex colour averages up to four cells
// and every cell touches up to 24 vertices), so a chunk pass first copies what it needs of the
// 18 x 18 x 18 box around the chunk: each cell's block kind and transparency and its block and
// sun light levels. The copy answers exactly what the map answers for the same cell
// (Map::GetBlock, LightMap::GetLight, SunLightMap::GetLight) as of the moment of Capture.
//
// Every query takes a world position inside the box: the chunk's cells and the cells that share
// a face, an edge or a corner with it.
class ChunkNeighbourhood {
public:
    static constexpr int kSize = 18;
    static constexpr int kCells = kSize * kSize * kSize;

    void Capture(const Map& map, const Chunk& chunk);

    BlockKind Kind(const Vector3i& world) const { return static_cast<BlockKind>(flags_[Index(world)] & kKindMask); }
    // Empty, or a block whose `alpha` is set.
    bool IsAlpha(const Vector3i& world) const { return (flags_[Index(world)] & kAlpha) != 0; }
    // Kind and transparency of the cell in one read (see kKindMask, kAlpha).
    uint8_t Flags(const Vector3i& world) const { return flags_[Index(world)]; }
    // BuildUtils::GetBlockColor of the cell.
    Color GetBlockColor(const Vector3i& world) const {
        const int i = Index(world);
        const float block = kChannel[block_light_[i]];
        return Color(block, block, block, kChannel[sun_light_[i]]);
    }
    // A cell of the captured chunk itself (not of the border).
    const BlockData& GetBlock(const Vector3i& world) const;

    static constexpr uint8_t kKindMask = 0x07;
    static constexpr uint8_t kAlpha = 0x08;

private:
    int Index(const Vector3i& w) const {
        return ((w.z - origin_.z) * kSize + (w.y - origin_.y)) * kSize + (w.x - origin_.x);
    }
    // Kind and alpha bit of a block type; remembered for the types met during one capture.
    uint8_t FlagsOf(const Block* block);

    // level / 15 for every byte a light map can hold.
    static const std::array<float, 256> kChannel;

    Vector3i origin_;   // world position of box cell (0, 0, 0)
    const Chunk* chunk_ = nullptr;
    std::array<uint8_t, kCells> flags_{};
    std::array<uint8_t, kCells> block_light_{};
    std::array<uint8_t, kCells> sun_light_{};

    struct KnownType {
        const Block* block;
        uint8_t flags;
    };
    static constexpr int kKnownTypes = 32;
    std::array<KnownType, kKnownTypes> known_{};
    int known_count_ = 0;
    const Block* last_block_ = nullptr;
    uint8_t last_flags_ = 0;
};
