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
    last_block_ = block;
    // Alpha is read anew: the block set copies it from the atlas whenever it is enabled.
    const uint8_t alpha = block->alpha ? kAlpha : 0;
    const unsigned id = static_cast<unsigned>(block->blockId);
    // A type outside any block set (blockId -1) is asked every time.
    if (id >= by_id_.size()) return last_flags_ = static_cast<uint8_t>(KindOf(block)) | alpha;
    KnownType& known = by_id_[id];
    if (known.block != block || known.capture != capture_)
        known = {block, capture_, static_cast<uint8_t>(KindOf(block))};
    return last_flags_ = known.kind | alpha;
}

void ChunkNeighbourhood::Capture(const Map& map, const Chunk& chunk) {
    chunk_ = &chunk;
    const Vector3i c = chunk.GetPosition();
    origin_ = Chunk::ToWorldPosition(c, Vector3i(-1, -1, -1));
    // A new capture forgets the kinds met before: the types behind the pointers may have changed.
    last_block_ = nullptr;
    if (++capture_ == 0) {
        by_id_.fill(KnownType{});
        capture_ = 1;
    }

    const LightMap& lightmap = map.GetLightmap();
    const SunLightMap& sun = map.GetSunLightmap();
    const uint8_t absent_block_light = std::max(lightmap.lights.GetDefaultValue(), LightMap::MIN_LIGHT);

    for (int rz = -1; rz <= 1; ++rz)
        for (int rx = -1; rx <= 1; ++rx) {
            // The sun height of each column of the region, or none when its rays chunk is missing.
            const Chunk2D<int16_t>* rays = sun.rays.GetChunk(c.x + rx, c.z + rz);
            for (int ry = -1; ry <= 1; ++ry) {
                const Vector3i n(c.x + rx, c.y + ry, c.z + rz);
                const Chunk* cells = map.GetChunk(n);
                const Chunk3D<uint8_t>* block_light = lightmap.lights.GetChunk(n);
                const Chunk3D<uint8_t>* sun_light = sun.lights.GetChunk(n);
                for (int z = First(rz); z <= Last(rz); ++z)
                    for (int y = First(ry); y <= Last(ry); ++y) {
                        const int world_y = n.y * Chunk::SIZE_Y + y;
                        const size_t row = static_cast<size_t>(IndexOf(Chunk::ToWorldPosition(n, Vector3i(0, y, z))));
                        const size_t cell_row = static_cast<size_t>(z << (Chunk::SIZE_Y_BITS + Chunk::SIZE_X_BITS) |
                                                                    y << Chunk::SIZE_X_BITS);
                        for (int x = First(rx); x <= Last(rx); ++x) {
                            const size_t at = row + static_cast<size_t>(x);
                            flags_[at] = FlagsOf(cells ? cells->blocks[cell_row + static_cast<size_t>(x)].block : nullptr);
                            const uint8_t stored_block = block_light ? block_light->Get(x, y, z) : absent_block_light;
                            block_light_[at] = std::max(stored_block, LightMap::MIN_LIGHT);
                            // The three cases of SunLightMap::GetLight: direct sun, no stored chunk,
                            // a stored level (at least the minimum).
                            const uint8_t stored_sun = sun_light ? sun_light->Get(x, y, z) : SunLightMap::MIN_LIGHT;
                            const bool direct = rays && rays->Get(x, z) <= world_y;
                            sun_light_[at] = direct ? SunLightMap::MAX_LIGHT : std::max(stored_sun, SunLightMap::MIN_LIGHT);
                        }
                    }
            }
        }
}
