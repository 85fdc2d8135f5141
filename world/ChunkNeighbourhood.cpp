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

uint8_t ChunkNeighbourhood::FlagsOfNewType(const Block* block) {
    last_block_ = block;
    if (!block) return last_flags_ = kEmptyFlags;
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

template <int RX, int RY, int RZ>
void ChunkNeighbourhood::CaptureRegion(const Map& map, const Vector3i& c) {
    // Constant bounds per region, so that every local coordinate is known to be in 0..15.
    constexpr int x0 = First(RX), x1 = Last(RX), y0 = First(RY), y1 = Last(RY), z0 = First(RZ), z1 = Last(RZ);
    const Vector3i n(c.x + RX, c.y + RY, c.z + RZ);
    const Chunk* cells = map.GetChunk(n);
    const LightMap& lightmap = map.GetLightmap();
    const SunLightMap& sun = map.GetSunLightmap();
    const Chunk3D<uint8_t>* block_light = lightmap.lights.GetChunk(n);
    const Chunk3D<uint8_t>* sun_light = sun.lights.GetChunk(n);
    const Chunk2D<int16_t>* rays = sun.rays.GetChunk(n.x, n.z);
    const uint8_t absent_block_light = std::max(lightmap.lights.GetDefaultValue(), LightMap::MIN_LIGHT);
    const int world_y0 = n.y * Chunk::SIZE_Y;
    // Box index of local (0, 0, 0) of the region's chunk.
    const int base = ((RZ * Chunk::SIZE_Z + 1) * kSize + (RY * Chunk::SIZE_Y + 1)) * kSize + (RX * Chunk::SIZE_X + 1);
    for (int z = z0; z <= z1; ++z)
        for (int y = y0; y <= y1; ++y) {
            const int row = base + (z * kSize + y) * kSize;
            const size_t cell_row = static_cast<size_t>(z << (Chunk::SIZE_Y_BITS + Chunk::SIZE_X_BITS) | y << Chunk::SIZE_X_BITS);
            for (int x = x0; x <= x1; ++x)
                flags_[static_cast<size_t>(row + x)] =
                    FlagsOf(cells ? cells->blocks[cell_row + static_cast<size_t>(x)].block : nullptr);
            // Light row by row, each case in its own loop: the three cases of
            // SunLightMap::GetLight are direct sun, no stored chunk, a stored level (at least the
            // minimum), and LightMap::GetLight's are the last two.
            float* block_out = block_light_.data() + row;
            float* sun_out = sun_light_.data() + row;
            if (block_light) {
                for (int x = x0; x <= x1; ++x)
                    block_out[x] = kChannel[std::max(block_light->Get(x, y, z), LightMap::MIN_LIGHT)];
            } else {
                for (int x = x0; x <= x1; ++x) block_out[x] = kChannel[absent_block_light];
            }
            if (sun_light) {
                for (int x = x0; x <= x1; ++x)
                    sun_out[x] = kChannel[std::max(sun_light->Get(x, y, z), SunLightMap::MIN_LIGHT)];
            } else {
                for (int x = x0; x <= x1; ++x) sun_out[x] = kChannel[SunLightMap::MIN_LIGHT];
            }
            if (rays) {
                const int world_y = world_y0 + y;
                for (int x = x0; x <= x1; ++x)
                    if (rays->Get(x, z) <= world_y) sun_out[x] = kChannel[SunLightMap::MAX_LIGHT];
            }
        }
}

void ChunkNeighbourhood::Capture(const Map& map, const Chunk& chunk) {
    chunk_ = &chunk;
    const Vector3i c = chunk.GetPosition();
    origin_ = Chunk::ToWorldPosition(c, Vector3i(-1, -1, -1));
    // A new capture forgets the kinds met before: the types behind the pointers may have changed.
    last_block_ = nullptr;
    last_flags_ = kEmptyFlags;
    if (++capture_ == 0) {
        by_id_.fill(KnownType{});
        capture_ = 1;
    }
    CaptureRegion<-1, -1, -1>(map, c); CaptureRegion<0, -1, -1>(map, c); CaptureRegion<1, -1, -1>(map, c);
    CaptureRegion<-1, 0, -1>(map, c);  CaptureRegion<0, 0, -1>(map, c);  CaptureRegion<1, 0, -1>(map, c);
    CaptureRegion<-1, 1, -1>(map, c);  CaptureRegion<0, 1, -1>(map, c);  CaptureRegion<1, 1, -1>(map, c);
    CaptureRegion<-1, -1, 0>(map, c);  CaptureRegion<0, -1, 0>(map, c);  CaptureRegion<1, -1, 0>(map, c);
    CaptureRegion<-1, 0, 0>(map, c);   CaptureRegion<0, 0, 0>(map, c);   CaptureRegion<1, 0, 0>(map, c);
    CaptureRegion<-1, 1, 0>(map, c);   CaptureRegion<0, 1, 0>(map, c);   CaptureRegion<1, 1, 0>(map, c);
    CaptureRegion<-1, -1, 1>(map, c);  CaptureRegion<0, -1, 1>(map, c);  CaptureRegion<1, -1, 1>(map, c);
    CaptureRegion<-1, 0, 1>(map, c);   CaptureRegion<0, 0, 1>(map, c);   CaptureRegion<1, 0, 1>(map, c);
    CaptureRegion<-1, 1, 1>(map, c);   CaptureRegion<0, 1, 1>(map, c);   CaptureRegion<1, 1, 1>(map, c);
}
