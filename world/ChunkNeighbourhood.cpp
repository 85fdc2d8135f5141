// ChunkNeighbourhood.cpp -- copying the kinds and light levels around a chunk, region by region.
#include "world/ChunkNeighbourhood.h"

#include <algorithm>

#include "world/BuildUtils.h"
#include "world/Chunk.h"
#include "world/Map.h"

namespace {

std::array<float, 256> MakeChannels() {
    std::array<float, 256> table{};
    for (int i = 0; i < 256; ++i) table[static_cast<size_t>(i)] = BuildUtils::LevelToChannel(i);
    return table;
}

// Local range [first, last] that a neighbour chunk at offset `r` (-1, 0, 1) gives to the box.
constexpr int First(int r) { return r < 0 ? Chunk::SIZE_X - 1 : 0; }
constexpr int Last(int r) { return r > 0 ? 0 : Chunk::SIZE_X - 1; }

}  // namespace

const std::array<float, 256> ChunkNeighbourhood::kChannel = MakeChannels();

uint8_t ChunkNeighbourhood::FlagsOf(const Block* block) {
    if (!block) return static_cast<uint8_t>(BlockKind::None) | kAlpha;
    if (block == last_block_) return last_flags_;
    uint8_t flags = 0;
    int i = 0;
    while (i < known_count_ && known_[static_cast<size_t>(i)].block != block) ++i;
    if (i < known_count_) {
        flags = known_[static_cast<size_t>(i)].flags;
    } else {
        flags = static_cast<uint8_t>(KindOf(block)) | (block->alpha ? kAlpha : 0);
        if (known_count_ < kKnownTypes) known_[static_cast<size_t>(known_count_++)] = {block, flags};
    }
    last_block_ = block;
    last_flags_ = flags;
    return flags;
}

void ChunkNeighbourhood::Capture(const Map& map, const Chunk& chunk) {
    chunk_ = &chunk;
    const Vector3i c = chunk.GetPosition();
    origin_ = Chunk::ToWorldPosition(c, Vector3i(-1, -1, -1));
    // Block types may have been re-initialised (their alpha copied anew) since the last pass.
    known_count_ = 0;
    last_block_ = nullptr;

    const LightMap& lightmap = map.GetLightmap();
    const SunLightMap& sun = map.GetSunLightmap();
    const uint8_t absent_block_light = std::max(lightmap.lights.GetDefaultValue(), LightMap::MIN_LIGHT);

    for (int rz = -1; rz <= 1; ++rz)
        for (int ry = -1; ry <= 1; ++ry)
            for (int rx = -1; rx <= 1; ++rx) {
                const Vector3i n(c.x + rx, c.y + ry, c.z + rz);
                const Chunk* cells = map.GetChunk(n);
                const Chunk3D<uint8_t>* block_light = lightmap.lights.GetChunk(n);
                const Chunk2D<int16_t>* rays = sun.rays.GetChunk(n.x, n.z);
                const Chunk3D<uint8_t>* sun_light = sun.lights.GetChunk(n);
                for (int z = First(rz); z <= Last(rz); ++z)
                    for (int y = First(ry); y <= Last(ry); ++y) {
                        const int world_y = n.y * Chunk::SIZE_Y + y;
                        int i = Index(Chunk::ToWorldPosition(n, Vector3i(First(rx), y, z)));
                        for (int x = First(rx); x <= Last(rx); ++x, ++i) {
                            const size_t at = static_cast<size_t>(i);
                            const size_t cell = static_cast<size_t>(z << (Chunk::SIZE_Y_BITS + Chunk::SIZE_X_BITS) |
                                                                    y << Chunk::SIZE_X_BITS | x);
                            flags_[at] = FlagsOf(cells ? cells->blocks[cell].block : nullptr);
                            block_light_[at] = block_light ? std::max(block_light->Get(x, y, z), LightMap::MIN_LIGHT)
                                                           : absent_block_light;
                            // The same three cases as SunLightMap::GetLight: direct sun, no stored
                            // chunk, a stored level (at least the minimum).
                            if (rays && rays->Get(x, z) <= world_y) sun_light_[at] = SunLightMap::MAX_LIGHT;
                            else if (!sun_light) sun_light_[at] = SunLightMap::MIN_LIGHT;
                            else sun_light_[at] = std::max(sun_light->Get(x, y, z), SunLightMap::MIN_LIGHT);
                        }
                    }
            }
}

const BlockData& ChunkNeighbourhood::GetBlock(const Vector3i& world) const {
    return chunk_->GetBlock(Chunk::ToLocalPosition(world));
}
