// Chunk.h -- one 16 x 16 x 16 block of map cells, and the chunk coordinate arithmetic.
#pragma once

#include <array>
#include <stdexcept>

#include "platform/core/Object.h"
#include "world/BlockData.h"
#include "world/Vector3i.h"

class ChunkRenderer;
class Map;

// World cell = position * 16 + local. Chunk coordinates come from an arithmetic shift and local
// ones from a mask, so negative coordinates need no special case (-1 is chunk -1, local 15).
class Chunk {
public:
    static constexpr int SIZE_X_BITS = 4;
    static constexpr int SIZE_Y_BITS = 4;
    static constexpr int SIZE_Z_BITS = 4;
    static constexpr int SIZE_X = 1 << SIZE_X_BITS;
    static constexpr int SIZE_Y = 1 << SIZE_Y_BITS;
    static constexpr int SIZE_Z = 1 << SIZE_Z_BITS;

    // Cell of local (x, y, z) at [z, y, x]; every cell starts empty.
    std::array<BlockData, SIZE_X * SIZE_Y * SIZE_Z> blocks{};
    Map* map = nullptr;
    Vector3i position;
    // Absent until first requested; reads as absent once its object is destroyed.
    Ref<ChunkRenderer> chunkRenderer;

    Chunk(Map* map, const Vector3i& position) : map(map), position(position) {}
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;

    // Local coordinates, each 0..15 (std::out_of_range otherwise).
    const BlockData& GetBlock(int x, int y, int z) const { return blocks[CheckedIndex(x, y, z)]; }
    const BlockData& GetBlock(const Vector3i& p) const { return GetBlock(p.x, p.y, p.z); }
    // Writes the cell; marks nothing.
    void SetBlock(const BlockData& data, int x, int y, int z) { blocks[CheckedIndex(x, y, z)] = data; }
    void SetBlock(const BlockData& data, const Vector3i& p) { SetBlock(data, p.x, p.y, p.z); }

    Map* GetMap() const { return map; }
    const Vector3i& GetPosition() const { return position; }
    ChunkRenderer* GetChunkRenderer() const;
    // The renderer, made anew when absent or destroyed.
    ChunkRenderer* GetChunkRendererInstance();

    static constexpr Vector3i ToChunkPosition(int x, int y, int z) {
        return {x >> SIZE_X_BITS, y >> SIZE_Y_BITS, z >> SIZE_Z_BITS};
    }
    static constexpr Vector3i ToChunkPosition(const Vector3i& p) { return ToChunkPosition(p.x, p.y, p.z); }
    static constexpr Vector3i ToLocalPosition(int x, int y, int z) {
        return {x & (SIZE_X - 1), y & (SIZE_Y - 1), z & (SIZE_Z - 1)};
    }
    static constexpr Vector3i ToLocalPosition(const Vector3i& p) { return ToLocalPosition(p.x, p.y, p.z); }
    static constexpr Vector3i ToWorldPosition(const Vector3i& chunkPosition, const Vector3i& localPosition) {
        return {chunkPosition.x * SIZE_X + localPosition.x, chunkPosition.y * SIZE_Y + localPosition.y,
                chunkPosition.z * SIZE_Z + localPosition.z};
    }
    static constexpr bool IsCorrectLocalPosition(int x, int y, int z) {
        return static_cast<unsigned>(x) < static_cast<unsigned>(SIZE_X) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(SIZE_Y) &&
               static_cast<unsigned>(z) < static_cast<unsigned>(SIZE_Z);
    }
    static constexpr bool IsCorrectLocalPosition(const Vector3i& p) { return IsCorrectLocalPosition(p.x, p.y, p.z); }
    // Moves a local position that left the chunk by at most one chunk per axis back into 0..15,
    // shifting the chunk position to match; low sides first (x, y, z), then high sides. True
    // when anything changed. Values beyond -16..31 are moved by one chunk only.
    static bool FixCoords(Vector3i& chunkPosition, Vector3i& localPosition);

private:
    static size_t CheckedIndex(int x, int y, int z) {
        if (!IsCorrectLocalPosition(x, y, z)) throw std::out_of_range("Chunk cell outside 0..15");
        return static_cast<size_t>(z << (SIZE_Y_BITS + SIZE_X_BITS) | y << SIZE_X_BITS | x);
    }
};
