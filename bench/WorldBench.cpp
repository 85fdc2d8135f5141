// WorldBench.cpp -- cell reads, the sun light of a new column and light repair after edits.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Core.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/ChunkSunLightComputer.h"
#include "world/ColumnMap.h"
#include "world/Map.h"

namespace {

// A scene with the game's block catalogue and a map of 5 x 5 chunk columns (x, z 0..79) of
// synthetic terrain: stone with dirt and grass on top, rolling hills around y = 40 and caves,
// lit column by column as the world generator does. Every chunk has its renderer, so the light
// passes' marking runs as in the game (renderers do no work here).
class BenchWorld {
public:
    static constexpr int kColumns = 5;

    BenchWorld() {
        engine_.scenes().Register("bench", [](Scene&) {});
        engine_.LoadSceneNow("bench");
        Scene& scene = Scene::Current();
        scene.BeginBuild();
        BlockSet* set = scene.CreateObject("blocks")->AddComponent<BlockSet>();
        BlockCatalogue::Default().FillBlockSet(*set);
        scene.EndBuild();
        map = scene.CreateObject("map")->AddComponent<Map>();
        stone = set->GetBlock("Stone");
        dirt = set->GetBlock("Dirt");
        grass = set->GetBlock("Grass");
        lamp = set->GetBlock("Lamp");
    }

    // Ground height of the column (x, z): about 40, hills of +-6.
    static int Height(int x, int z) {
        const double fx = x, fz = z;
        return 40 + static_cast<int>(std::lround(4.0 * std::sin(fx * 0.21) * std::cos(fz * 0.17) +
                                                  2.0 * std::sin((fx + fz) * 0.09)));
    }
    // Tunnels about three cells wide, running along x and along z and wandering between y = 16
    // and 44, so that they open to the sky where they cross the surface and run on under it.
    static bool IsCave(int x, int y, int z, int top) {
        if (y < 8 || y > top) return false;
        const double fx = x, fz = z, fy = y;
        const bool alongX = std::fabs(fy - (30.0 + 14.0 * std::sin(fx * 0.09 + fz * 0.05))) <= 1.5 &&
                            std::fabs(std::sin(fz * 0.23 + 0.4 * std::sin(fx * 0.1))) < 0.3;
        const bool alongZ = std::fabs(fy - (28.0 + 14.0 * std::sin(fz * 0.08 + 1.0))) <= 1.5 &&
                            std::fabs(std::sin(fx * 0.19 + 0.5 * std::sin(fz * 0.12))) < 0.3;
        return alongX || alongZ;
    }

    void Generate(int cx, int cz) {
        for (int x = cx * 16; x < cx * 16 + 16; ++x)
            for (int z = cz * 16; z < cz * 16 + 16; ++z) {
                const int top = Height(x, z);
                for (int y = 0; y <= top; ++y) {
                    if (IsCave(x, y, z, top)) continue;
                    Block* b = y == top ? grass : (y > top - 3 ? dirt : stone);
                    map->SetBlock(b, x, y, z);
                }
            }
    }

    void Light(int cx, int cz) {
        ChunkSunLightComputer::ComputeRays(*map, cx, cz);
        ChunkSunLightComputer::Scatter(*map, columns, cx, cz);
    }

    // Generates and lights every column except `skip` (none when outside the area).
    void Build(int skipX = -1, int skipZ = -1) {
        for (int cz = 0; cz < kColumns; ++cz)
            for (int cx = 0; cx < kColumns; ++cx) {
                if (cx == skipX && cz == skipZ) continue;
                columns.SetBuilt(cx, cz);
                Generate(cx, cz);
                Light(cx, cz);
            }
        const List3D<Chunk>& chunks = map->GetChunks();
        for (int cz = 0; cz < kColumns; ++cz)
            for (int cx = 0; cx < kColumns; ++cx)
                for (int cy = chunks.GetMinY(); cy < chunks.GetMaxY(); ++cy)
                    if (Chunk* c = map->GetChunk(Vector3i(cx, cy, cz))) c->GetChunkRendererInstance();
    }

    Engine engine_;
    Map* map = nullptr;
    ColumnMap columns;
    Block* stone = nullptr;
    Block* dirt = nullptr;
    Block* grass = nullptr;
    Block* lamp = nullptr;
};

// 1 000 reads at seeded random cells inside the area, below y = 48.
void BM_MapGetBlock(benchmark::State& state) {
    BenchWorld w;
    w.Build();
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> xz(0, BenchWorld::kColumns * 16 - 1), ys(0, 47);
    std::vector<Vector3i> cells(1000);
    for (Vector3i& c : cells) c = Vector3i(xz(rng), ys(rng), xz(rng));
    const Map& map = *w.map;
    for (auto _ : state) {
        int solid = 0;
        for (const Vector3i& c : cells) solid += map.GetBlock(c).IsEmpty() ? 0 : 1;
        benchmark::DoNotOptimize(solid);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}
BENCHMARK(BM_MapGetBlock)->Unit(benchmark::kMicrosecond);

// Rays and flood of column (2, 1), generated after its 24 neighbours were generated and lit, as
// the world generator does. Each iteration starts from a fresh world (set up outside the timing).
void BM_ChunkSunLightColumn(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<BenchWorld>();
        w->Build(2, 1);
        w->columns.SetBuilt(2, 1);
        w->Generate(2, 1);
        state.ResumeTiming();
        w->Light(2, 1);
        state.PauseTiming();
        // Cells of the new column lit by spreading sun light (not in direct sun), as a check that
        // the flood reaches into hill sides and caves.
        int shaded = 0;
        for (int x = 32; x < 48; ++x)
            for (int z = 16; z < 32; ++z)
                for (int y = 0; y < 64; ++y) {
                    const int level = w->map->GetSunLightmap().GetLight(x, y, z);
                    shaded += level > 1 && level < 15 ? 1 : 0;
                }
        state.counters["shadedLitCells"] = shaded;
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChunkSunLightColumn)->Unit(benchmark::kMillisecond)->Iterations(30);

// One place and one removal at the surface of the middle of the area, light repair included.
void EditAtSurface(benchmark::State& state, bool withLamp) {
    BenchWorld w;
    w.Build();
    const int x = 40, z = 40;
    const Vector3i p(x, w.map->GetMaxY(x, z) + 1, z);
    Block* placed = withLamp ? w.lamp : w.stone;
    for (auto _ : state) {
        w.map->SetBlockAndRecompute(BlockData(placed), p);
        w.map->SetBlockAndRecompute(BlockData(), p);
    }
}
void BM_EditOpaqueRelight(benchmark::State& state) { EditAtSurface(state, false); }
void BM_EditLampRelight(benchmark::State& state) { EditAtSurface(state, true); }
BENCHMARK(BM_EditOpaqueRelight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditLampRelight)->Unit(benchmark::kMicrosecond);

}  // namespace
