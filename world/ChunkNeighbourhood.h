// ChunkNeighbourhood.h -- the cells one chunk pass reads, copied once: the chunk and a one-cell border.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/math/Color.h"
#include "world/BlockData.h"
#include "world/BlockKind.h"
#include "world/Chunk.h"
#include "world/Vector3i.h"

class Block;
class Map;

// Meshing reads each cell around a face many times (a vertex colour averages up to four cells
// and every cell touches up to 24 vertices), so a chunk pass first copies what it needs of the
// 18 x 18 x 18 box around the chunk: each cell's block kind and transparency and its block and
// sun light levels as colour channels. The copy answers exactly what the map answers for the same cell
// (Map::GetBlock, LightMap::GetLight, SunLightMap::GetLight) as of the moment of Capture.
//
// Every query takes a world position inside the box: the chunk's cells and the cells that share
// a face, an edge or a corner with it.
class ChunkNeighbourhood {
public:
    static constexpr int kSize = 18;
    static constexpr int kCells = kSize * kSize * kSize;

    // Steps between the indices of neighbouring cells of the box.
    static constexpr int kStepX = 1;
    static constexpr int kStepY = kSize;
    static constexpr int kStepZ = kSize * kSize;

    void Capture(const Map& map, const Chunk& chunk);

    // Box index of a world position inside the box; neighbours are one step away on each axis.
    int IndexOf(const Vector3i& w) const {
        return ((w.z - origin_.z) * kSize + (w.y - origin_.y)) * kSize + (w.x - origin_.x);
    }

    BlockKind Kind(const Vector3i& world) const { return KindAt(IndexOf(world)); }
    // Empty, or a block whose `alpha` is set.
    bool IsAlpha(const Vector3i& world) const { return IsAlphaAt(IndexOf(world)); }
    // Kind and transparency of the cell in one read (see kKindMask, kAlpha).
    uint8_t Flags(const Vector3i& world) const { return FlagsAt(IndexOf(world)); }
    // BuildUtils::GetBlockColor of the cell.
    Color GetBlockColor(const Vector3i& world) const { return ColorAt(IndexOf(world)); }
    // A cell of the captured chunk itself (not of the border).
    const BlockData& GetBlock(const Vector3i& world) const { return chunk_->GetBlock(Chunk::ToLocalPosition(world)); }

    // The same by box index.
    uint8_t FlagsAt(int i) const { return flags_[static_cast<size_t>(i)]; }
    BlockKind KindAt(int i) const { return static_cast<BlockKind>(FlagsAt(i) & kKindMask); }
    bool IsAlphaAt(int i) const { return (FlagsAt(i) & kAlpha) != 0; }
    Color ColorAt(int i) const {
        const float block = BlockChannelAt(i);
        return Color(block, block, block, SunChannelAt(i));
    }
    // All six face neighbours are opaque cubes: no face of a cube or fluid here can show.
    bool IsEnclosed(int i) const {
        return FlagsAt(i - kStepX) == kOpaqueCube && FlagsAt(i + kStepX) == kOpaqueCube &&
               FlagsAt(i - kStepY) == kOpaqueCube && FlagsAt(i + kStepY) == kOpaqueCube &&
               FlagsAt(i - kStepZ) == kOpaqueCube && FlagsAt(i + kStepZ) == kOpaqueCube;
    }
    // The 16 cells of the chunk's x-row starting at box index `i` (local x = 0) and all their face
    // neighbours are opaque cubes: nothing in the row can show. Reads the row, the two cells at
    // its ends and the four rows beside it 8 bytes at a time.
    bool IsRowBuried(int i) const {
        return FlagsAt(i - kStepX) == kOpaqueCube && FlagsAt(i + Chunk::SIZE_X) == kOpaqueCube &&
               IsOpaqueRun(i) && IsOpaqueRun(i - kStepY) && IsOpaqueRun(i + kStepY) && IsOpaqueRun(i - kStepZ) &&
               IsOpaqueRun(i + kStepZ);
    }
    // Block light level / 15 and sun light level / 15.
    float BlockChannelAt(int i) const { return block_light_[static_cast<size_t>(i)]; }
    float SunChannelAt(int i) const { return sun_light_[static_cast<size_t>(i)]; }

    static constexpr uint8_t kKindMask = 0x07;
    static constexpr uint8_t kAlpha = 0x08;
    // The flags of an opaque cube: the one neighbour that hides a cube's face.
    static constexpr uint8_t kOpaqueCube = static_cast<uint8_t>(BlockKind::Cube);
    static constexpr uint8_t kEmptyFlags = static_cast<uint8_t>(BlockKind::None) | kAlpha;

private:
    // The 16 cells from box index `i` on are opaque cubes.
    bool IsOpaqueRun(int i) const {
        static_assert(Chunk::SIZE_X == 16);
        constexpr uint64_t kEight = 0x0101010101010101ull * kOpaqueCube;
        uint64_t first = 0, second = 0;
        std::memcpy(&first, flags_.data() + i, 8);
        std::memcpy(&second, flags_.data() + i + 8, 8);
        return first == kEight && second == kEight;
    }
    // Kind and alpha bit of a block type; remembered for the types met during one capture. Runs
    // of one type are the common case and cost a compare.
    uint8_t FlagsOf(const Block* block) { return block == last_block_ ? last_flags_ : FlagsOfNewType(block); }
    uint8_t FlagsOfNewType(const Block* block);
    // Copies the part of neighbour chunk `chunkPosition` + (RX, RY, RZ) that lies in the box:
    // the whole chunk for (0, 0, 0), one face, edge or corner of cells otherwise.
    template <int RX, int RY, int RZ>
    void CaptureRegion(const Map& map, const Vector3i& chunkPosition);

    // level / 15 for every byte a light map can hold.
    static const std::array<float, 256> kChannel;

    Vector3i origin_;   // world position of box cell (0, 0, 0)
    const Chunk* chunk_ = nullptr;
    std::array<uint8_t, kCells> flags_{};
    // Light levels already turned into colour channels (level / 15).
    std::array<float, kCells> block_light_{};
    std::array<float, kCells> sun_light_{};

    // Kinds of the block types met, by blockId (the catalogue index), valid for one capture:
    // a cell's flags are then one table read instead of a type test.
    struct KnownType {
        const Block* block = nullptr;
        uint32_t capture = 0;
        uint8_t kind = 0;
    };
    std::array<KnownType, 256> by_id_{};
    uint32_t capture_ = 0;
    // The type of the cell before (null: empty), which most cells repeat.
    const Block* last_block_ = nullptr;
    uint8_t last_flags_ = kEmptyFlags;
};
