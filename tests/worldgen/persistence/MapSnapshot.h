// MapSnapshot.h -- the blocks of a map as comparable chunk hashes, for tests that compare two worlds.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "world/Block.h"
#include "world/Chunk.h"
#include "world/Map.h"

// Non-empty chunks by position, each as a hash of its cells' block names and facings (block
// pointers differ between worlds); chunks that hold nothing are left out, so that a chunk made
// and emptied again compares equal to one never made.
using MapSnapshot = std::map<std::tuple<int, int, int>, uint64_t>;

inline MapSnapshot TakeSnapshot(const Map& map) {
    MapSnapshot out;
    const List3D<Chunk>& chunks = map.GetChunks();
    for (int x = chunks.GetMinX(); x < chunks.GetMaxX(); ++x)
        for (int y = chunks.GetMinY(); y < chunks.GetMaxY(); ++y)
            for (int z = chunks.GetMinZ(); z < chunks.GetMaxZ(); ++z) {
                const Chunk* chunk = chunks.SafeGet(x, y, z);
                if (!chunk) continue;
                uint64_t h = 1469598103934665603ULL;
                auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ULL; };
                bool any = false;
                for (size_t i = 0; i < chunk->blocks.size(); ++i) {
                    const BlockData& b = chunk->blocks[i];
                    if (b.IsEmpty()) continue;
                    any = true;
                    mix(i);
                    for (char c : b.block->name) mix(static_cast<unsigned char>(c));
                    mix(static_cast<uint64_t>(b.direction));
                }
                if (any) out[{x, y, z}] = h;
            }
    return out;
}

// The chunks whose cells differ (the first eight), for a failure message.
inline std::string SnapshotDifferences(const MapSnapshot& a, const MapSnapshot& b) {
    std::string out;
    int shown = 0;
    auto note = [&](const std::tuple<int, int, int>& k) {
        if (++shown > 8) return;
        out += " (" + std::to_string(std::get<0>(k)) + "," + std::to_string(std::get<1>(k)) + "," +
               std::to_string(std::get<2>(k)) + ")";
    };
    for (const auto& [k, h] : a) {
        const auto it = b.find(k);
        if (it == b.end() || it->second != h) note(k);
    }
    for (const auto& [k, h] : b)
        if (!a.count(k)) note(k);
    return std::to_string(shown) + " chunk(s) differ:" + out;
}
