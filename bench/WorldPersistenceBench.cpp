// WorldPersistenceBench.cpp -- loading the world, one edit to its meshes, saving and replaying 10 000 edits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/ChunkRenderer.h"
#include "world/ChunkSunLightComputer.h"
#include "world/Map.h"
#include "player/Builder.h"
#include "motion/CharacterCollider.h"
#include "worldgen/TerrainGenerator.h"
#include "worldgen/WorldGenerator.h"

namespace {

constexpr double kFrame = 0.01;   // the headless runner's frame time
constexpr int kEdits = 10000;

// The world scene's map with its generator and the player with its builder, in a fresh engine
// over a memory-only store with pinned seeds; loading runs to its end, meshes included.
class LoadedWorld {
public:
    explicit LoadedWorld(int startSize) {
        Settings::SetFloat("First1", 12.5f);
        Settings::SetFloat("First2", -33.25f);
        Settings::SetInt("Perlin3D", 77);
        Settings::SetInt("StartSize", startSize);
        Random::InitState(99);
        WorldGenerator::load_blocks = false;
        engine_.scenes().Register("bench", [](Scene&) {});
        engine_.LoadSceneNow("bench");
        Scene& scene = Scene::Current();
        scene.BeginBuild();
        BlockCatalogue::Default().FillBlockSet(*scene.CreateObject("Blocks")->AddComponent<BlockSet>());
        scene.EndBuild();
        scene.BeginBuild();
        GameObject* map_object = scene.CreateObject("Map");
        map = map_object->AddComponent<Map>();
        player = scene.CreateObject("Player");
        player->transform().SetPosition(Vector3(8.0f, 100.0f, 8.0f));
        CharacterCollider* collider = player->AddComponent<CharacterCollider>();
        collider->IsPlayer = true;
        eyes = scene.CreateObject("Main Camera", &player->transform());
        eyes->tag = "MainCamera";
        eyes->transform().SetLocalPosition(Vector3(0.0f, 1.6f, 0.0f));
        eyes->AddComponent<Camera>();
        builder = player->AddComponent<Builder>();
        builder->world_gen = map_object;
        generator = map_object->AddComponent<WorldGenerator>();
        generator->player = player;
        generator->build_sc = builder;
        scene.EndBuild();
    }

    // Steps until loading has ended and no chunk waits for a mesh or colour rebuild; answers the
    // frames stepped.
    int Load() {
        int frames = 0;
        while (!WorldGenerator::load_blocks) {
            engine_.Step(kFrame);
            ++frames;
        }
        // The play passes after loading add nothing here: the camera's column and its four
        // neighbours lie within every loading radius from 1 up.
        while (AnyChunkWaiting()) {
            engine_.Step(kFrame);
            ++frames;
        }
        return frames;
    }

    bool AnyChunkWaiting() const {
        for (ChunkRenderer* r : Scene::Current().FindObjectsOfType<ChunkRenderer>())
            if (r->dirty || r->lightDirty) return true;
        return false;
    }

    void Step() { engine_.Step(kFrame); }

    ScopedSettings settings;
    Engine engine_;
    Map* map = nullptr;
    GameObject* player = nullptr;
    GameObject* eyes = nullptr;
    Builder* builder = nullptr;
    WorldGenerator* generator = nullptr;
};

// Loading with "StartSize" 5: 81 columns generated, lit, planted and meshed, frame by frame as
// the game runs it headless (every frame's other work included).
void BM_LoadingStartSize5(benchmark::State& state) {
    int frames = 0, columns = 0, chunks = 0, meshes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<LoadedWorld>(5);
        state.ResumeTiming();
        frames = world->Load();
        state.PauseTiming();
        columns = world->generator->ColumnsBuilt();
        chunks = world->generator->ChunksMeshed();
        meshes = 0;
        for (ChunkRenderer* r : Scene::Current().FindObjectsOfType<ChunkRenderer>())
            meshes += r->filter && r->filter->mesh ? 1 : 0;
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["columns"] = columns;
    state.counters["chunks_meshed"] = chunks;
    // Chunks whose mesh came out with something to draw (the others drop their object).
    state.counters["meshes"] = meshes;
}
BENCHMARK(BM_LoadingStartSize5)->Unit(benchmark::kMillisecond)->Iterations(3);

// The player walks east at 6 units/s for 60 game seconds; answers every frame's time (ms), sorted,
// and keeps in `columnFrames` (when given) the longest frame in which a column was being built or
// the builder's column replay ran, leaving out the autosaves.
std::vector<double> WalkEast(LoadedWorld& world, double* columnFrames = nullptr) {
    std::vector<double> ms;
    Vector3 p = world.player->transform().position();
    for (int frame = 0; frame < 6000; ++frame) {
        p.x += 6.0f * static_cast<float>(kFrame);
        world.player->transform().SetPosition(p);
        const int replays = world.builder->ColumnReplays();
        const bool busy = world.generator->building || world.builder->Replaying();
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        const bool column = busy || world.generator->building || world.builder->Replaying() ||
                            world.builder->ColumnReplays() != replays;
        // The player moves every frame, so nothing is left unsaved only after an autosave.
        const bool saved = !world.builder->HasUnsavedChanges();
        if (columnFrames && column && !saved) *columnFrames = std::max(*columnFrames, ms.back());
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

// The median, the 99th percentile and the longest of sorted frame times.
void FrameCounters(benchmark::State& state, const std::vector<double>& ms) {
    state.counters["frame_ms_median"] = ms[ms.size() / 2];
    state.counters["frame_ms_p99"] = ms[ms.size() * 99 / 100];
    state.counters["frame_ms_max"] = ms.back();
}

// After loading with "StartSize" 3, the player walks east at 6 units/s for 60 game seconds, so
// that play passes keep generating new columns ahead; every frame's time is taken and the median,
// the 99th percentile and the longest are reported (milliseconds).
void BM_PlayWalkFrames(benchmark::State& state) {
    std::vector<double> ms;
    int columns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<LoadedWorld>(3);
        world->Load();
        const int loaded = world->generator->ColumnsBuilt();
        state.ResumeTiming();
        ms = WalkEast(*world);
        state.PauseTiming();
        columns = world->generator->ColumnsBuilt() - loaded;
        world.reset();
        state.ResumeTiming();
    }
    FrameCounters(state, ms);
    state.counters["columns"] = columns;
}
BENCHMARK(BM_PlayWalkFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

// One edit at the surface in front of the player, from the click (the aim ray) to the rebuilt
// meshes of every chunk it marked: removals and placements of the same cell alternate, so the
// world stays as it was. The frame step that rebuilds the meshes is timed whole.
void BM_EditToMesh(benchmark::State& state) {
    LoadedWorld world(1);
    world.Load();
    // Standing on the column's top block, looking at the top block three cells ahead.
    const float feet = static_cast<float>(world.map->GetMaxY(8, 8)) + 0.5f;
    world.player->transform().SetPosition(Vector3(8.0f, feet, 8.0f));
    const Vector3 eye(8.0f, feet + 1.6f, 8.0f);
    const Vector3 look = (Vector3(8.0f, static_cast<float>(world.map->GetMaxY(8, 11)), 11.0f) - eye).normalized();
    world.eyes->transform().SetRotation(Quaternion::LookRotation(look));
    const std::optional<Vector3i> aimed = world.builder->GetCursor(true);
    if (!aimed) {
        state.SkipWithError("nothing aimed at");
        return;
    }
    world.builder->SetSelectedBlock(world.map->GetBlock(*aimed).block);
    bool remove = true;
    for (auto _ : state) {
        if (remove) {
            world.builder->RemoveBlock(*world.builder->GetCursor(true));
        } else {
            const std::optional<Vector3i> c = world.builder->GetCursor(false);
            world.builder->PlaceBlock(c ? *c : *aimed);
        }
        remove = !remove;
        world.Step();
    }
    state.counters["edits"] = static_cast<double>(world.builder->EditCount());
}
BENCHMARK(BM_EditToMesh)->Unit(benchmark::kMicrosecond);

// 10 000 edits spread over the loaded columns, half removals, half placements of catalogue types.
void FillEdits(Builder& builder) {
    static const char* const kNames[] = {"Stone", "Dirt", "Cobblestone", "Sand", "Wood"};
    Random::InitState(7);
    for (int k = 0; k < kEdits; ++k) {
        builder.names_blocks.push_back(kNames[Random::Range(0, 5)]);
        builder.blocks_coord.push_back(
            Vector3(static_cast<float>(Random::Range(-16, 32)), static_cast<float>(Random::Range(40, 70)),
                    static_cast<float>(Random::Range(-16, 32))));
        builder.set_destr.push_back(k % 2 == 1);
        builder.blocks_dir.push_back(Random::Range(-2, 3));
    }
}

// Save_butt with 10 000 edits and one new: the tree record, the edit record's text (the text of
// the edits saved before is kept, the new one appended) and both store writes, as an autosave
// runs it within one frame. Goal: under 3 ms.
void BM_SaveEdits10k(benchmark::State& state) {
    LoadedWorld world(1);
    world.Load();
    FillEdits(*world.builder);
    size_t bytes = 0;
    for (auto _ : state) {
        // An autosave follows at least one new edit.
        Builder& b = *world.builder;
        b.names_blocks.push_back("Stone");
        b.blocks_coord.push_back(Vector3(3.0f, 60.0f, 4.0f));
        b.set_destr.push_back(true);
        b.blocks_dir.push_back(1);
        b.Save_butt();
        bytes = b.json_string.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveEdits10k)->Unit(benchmark::kMillisecond);

// One whole-list replay of 10 000 edits with the load window (ReplayEdits, the plain form the
// game's replays are checked against; the game's own column replay is BM_ColumnReplay): the
// first rewrites the cells (each with its light repair), later ones only the cells that differ
// from their edit. Goal: under 25 ms.
void BM_ReplayEdits10k(benchmark::State& state) {
    LoadedWorld world(1);
    world.Load();
    FillEdits(*world.builder);
    for (auto _ : state) world.builder->ReplayEdits(100.0f, 100.0f);
}
BENCHMARK(BM_ReplayEdits10k)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// `count` edits over the 20 x 20 columns around the start (cells -160..159 on x and z, heights
// 40..69), 40 % removals, the rest placements of catalogue types; the first `inColumn` of them lie
// in chunk column (cx, cz), and no other in it or in the one-cell border its terrain writes.
void SpreadEdits(Builder& builder, int count, int inColumn, int cx, int cz) {
    static const char* const kNames[] = {"Stone", "Dirt", "Cobblestone", "Sand", "Wood"};
    Random::InitState(17);
    for (int k = 0; k < count; ++k) {
        int x = Random::Range(-160, 160), z = Random::Range(-160, 160);
        if (k < inColumn) {
            x = cx * 16 + Random::Range(0, 16);
            z = cz * 16 + Random::Range(0, 16);
        } else if (x >= cx * 16 - 1 && x <= cx * 16 + 16 && z >= cz * 16 - 1 && z <= cz * 16 + 16) {
            x += 18;   // the column's share (with the border its terrain writes) is the fixed one above
        }
        builder.names_blocks.push_back(kNames[Random::Range(0, 5)]);
        builder.blocks_coord.push_back(Vector3(static_cast<float>(x), static_cast<float>(Random::Range(40, 70)), static_cast<float>(z)));
        builder.set_destr.push_back(Random::Range(0, 10) >= 4);
        builder.blocks_dir.push_back(Random::Range(-2, 3));
    }
}

// Regenerates column (cx, cz) as the world generator builds one (terrain over every edit of it,
// its tree, sun light and grass) and tells the builder, as the generator does.
void RegenerateColumn(LoadedWorld& world, int cx, int cz) {
    world.builder->ColumnWritten(cx, cz);
    world.generator->terrainGenerator->GenerateAllLayers(cx, cz);
    world.generator->DecideTree(cx, cz);
    ChunkSunLightComputer::ComputeRays(*world.map, cx, cz);
    ChunkSunLightComputer::Scatter(*world.map, world.generator->columnMap, cx, cz);
    world.generator->terrainGenerator->GeneratePlants(cx, cz);
    world.builder->ColumnWritten(cx, cz);
}

// The replay after one column is built in play, with range(0) edits in the list: 64 of them in
// the column just built (which its terrain has overwritten, so the replay rewrites them), the
// rest over the 20 x 20 columns around it, outside the column and its border. The player stands
// still, so only the column's edits can have changed, and the figure shows what the edits
// elsewhere cost. Goals: under 0.5 ms at every size, and 100 000 within 2x of 1 000.
void BM_ColumnReplay(benchmark::State& state) {
    LoadedWorld world(1);
    world.Load();
    constexpr int kCx = 1, kCz = 0;
    SpreadEdits(*world.builder, static_cast<int>(state.range(0)), 64, kCx, kCz);
    world.builder->ReplayChanges(80.0f, 85.0f);
    size_t rewritten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RegenerateColumn(world, kCx, kCz);
        state.ResumeTiming();
        rewritten = world.builder->ReplayChanges(80.0f, 85.0f);
    }
    state.counters["edits"] = static_cast<double>(world.builder->EditCount());
    state.counters["cells_rewritten"] = static_cast<double>(rewritten);
}
BENCHMARK(BM_ColumnReplay)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The replay at the end of loading ("StartSize" 3) with range(0) edits over the 20 x 20 columns
// around the start: every edit in its window once, light repaired per chunk. Goal at 100 000:
// under 300 ms.
void LoadReplay(benchmark::State& state, bool wholeList) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<LoadedWorld>(3);
        world->Load();
        SpreadEdits(*world->builder, static_cast<int>(state.range(0)), 0, 0, 0);
        state.ResumeTiming();
        if (wholeList)
            world->builder->ReplayEdits(100.0f, 100.0f);
        else
            world->builder->ReplayEditsOnce(100.0f, 100.0f);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
void BM_LoadReplay(benchmark::State& state) { LoadReplay(state, false); }
BENCHMARK(BM_LoadReplay)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
// The same edits through the whole-list replay, one light repair per rewritten cell: what loading
// cost before, for comparison.
void BM_LoadReplayWholeList(benchmark::State& state) { LoadReplay(state, true); }
BENCHMARK(BM_LoadReplayWholeList)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// BM_PlayWalkFrames over a world holding 100 000 edits (as BM_LoadReplay spreads them, replayed
// once as loading does): the walk east crosses the edited ground and leaves it, generating new
// columns whose replays revisit the window's edge. Goal: no frame of column work over 4 ms.
void BM_EditedWalkFrames(benchmark::State& state) {
    std::vector<double> ms;
    int columns = 0, replays = 0;
    size_t cells = 0;
    double column_max = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<LoadedWorld>(3);
        world->Load();
        SpreadEdits(*world->builder, 100000, 0, 0, 0);
        world->builder->ReplayEditsOnce(100.0f, 100.0f);
        // The save text of the edits, which the game writes while the loading screen shows.
        world->builder->Save_butt();
        for (int i = 0; i < 300; ++i) world->Step();   // the meshes of the replayed edits
        const int loaded = world->generator->ColumnsBuilt();
        const int replays_before = world->builder->ColumnReplays();
        const size_t cells_before = world->builder->ReplayedCells();
        state.ResumeTiming();
        ms = WalkEast(*world, &column_max);
        state.PauseTiming();
        columns = world->generator->ColumnsBuilt() - loaded;
        replays = world->builder->ColumnReplays() - replays_before;
        cells = world->builder->ReplayedCells() - cells_before;
        world.reset();
        state.ResumeTiming();
    }
    FrameCounters(state, ms);
    state.counters["columns"] = columns;
    state.counters["replays"] = replays;
    // The frames of column work alone: the longest of all is the autosave's, which copies the
    // 100 000 edits' text into the store (see BM_SaveEdits10k).
    state.counters["column_frame_ms_max"] = column_max;
    state.counters["cells_rewritten"] = static_cast<double>(cells);
}
BENCHMARK(BM_EditedWalkFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
