// EditReplayWalkTest.cpp -- a walk over a heavily edited world: column replays leave every cell as whole-list replays do, and a save and reload give the same world.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "tests/worldgen/persistence/MapSnapshot.h"
#include "tests/worldgen/persistence/PersistWorld.h"
#include "world/Map.h"
#include "player/BlocksText.h"
#include "player/Builder.h"
#include "worldgen/WorldGenerator.h"

namespace {

constexpr int kEdits = 3000;
constexpr int kWalkColumns = 30;
constexpr uint32_t kEditSeed = 2024;
constexpr uint64_t kWorldSeed = 41;
constexpr uint64_t kWalkSeed = 43;

// The saved text of kEdits seeded edits over the 20 x 20 columns around the start: removals and
// placements (an unknown type among them), a quarter of them on cells edited before, cells from
// deep ground to above the hills, so that many lie outside every window and in columns no walk
// generates.
std::string SeededEdits() {
    static const char* const kNames[] = {"Stone", "Dirt", "Cobblestone", "Sand", "Wood", "Leaves", "Marble"};
    std::mt19937 rng(kEditSeed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<std::string> names;
    std::vector<Vector3> cells;
    std::vector<bool> placed;
    std::vector<int32_t> directions;
    for (int k = 0; k < kEdits; ++k) {
        Vector3 cell(static_cast<float>(pick(-160, 159)), static_cast<float>(pick(20, 90)),
                     static_cast<float>(pick(-160, 159)));
        if (k > 0 && pick(0, 3) == 0) cell = cells[static_cast<size_t>(pick(0, k - 1))];
        cells.push_back(cell);
        names.push_back(kNames[pick(0, 6)]);
        placed.push_back(pick(0, 9) < 6);
        directions.push_back(pick(-2, 2));
    }
    std::string text;
    BlocksText::Write(text, Vector3(0.0f, 100.0f, 0.0f), names, cells, placed, directions);
    return text;
}

void StoreWorld(const std::string& blocks, const std::string& trees) {
    Settings::SetFloat("First1", 12.5f);
    Settings::SetFloat("First2", -33.25f);
    Settings::SetInt("Perlin3D", 77);
    Settings::SetInt("StartSize", 1);
    Settings::SetString("Blocks", blocks);
    if (!trees.empty()) Settings::SetString("Trees", trees);
}

struct WalkResult {
    std::vector<MapSnapshot> snapshots;   // after loading, then after each step of the walk
    std::vector<int> columns;          // columns built in play by then
    std::string savedBlocks, savedTrees;
};

// Loads the stored world, then walks: each step moves the player one column east (then north,
// then west), makes two edits by hand at the ground below it, and waits until every column that
// step brought is built and replayed. A snapshot is taken after loading and after every step.
WalkResult Walk(bool wholeListReplays) {
    WalkResult r;
    Random::InitState(kWorldSeed);
    PersistWorld w;
    w.builder->replay_whole_list = wholeListReplays;
    w.builder->SetSelectedBlock(w.Get("Cobblestone"));
    WorldGenerator& g = *w.generator;
    Builder& b = *w.builder;
    int frames = 0;
    while (!WorldGenerator::load_blocks && frames < 5000) {
        w.t.Step(1);
        ++frames;
    }
    EXPECT_TRUE(WorldGenerator::load_blocks);
    const int loaded = g.ColumnsBuilt();
    // Play replays: one at the end of loading, then one per column built in play.
    auto settled = [&] { return !g.building && !b.Replaying() && b.ColumnReplays() == 1 + g.ColumnsBuilt() - loaded; };
    auto settle = [&] {
        // A pass starts in the generator's next frame.
        w.t.Step(2);
        int n = 0;
        while (!settled() && n < 20000) {
            w.t.Step(1);
            ++n;
        }
        EXPECT_TRUE(settled());
    };
    settle();
    r.snapshots.push_back(TakeSnapshot(*w.map));
    r.columns.push_back(0);
    b.Save_butt();
    r.savedBlocks = Settings::GetString("Blocks");
    r.savedTrees = Settings::GetString("Trees");
    Random::InitState(kWalkSeed);

    std::mt19937 rng(kEditSeed + 1);
    Vector3 p = w.player->transform().position();
    const Vector3 steps[] = {Vector3(16, 0, 0), Vector3(0, 0, 16), Vector3(-16, 0, 0)};
    for (int leg = 0; g.ColumnsBuilt() - loaded < kWalkColumns && leg < 60; ++leg) {
        p = p + steps[(leg / 5) % 3];
        w.player->transform().SetPosition(p);
        // A removal of the ground below and a placement on it, as the player's clicks make them.
        const int x = static_cast<int>(p.x) + std::uniform_int_distribution<int>(-3, 3)(rng);
        const int z = static_cast<int>(p.z) + std::uniform_int_distribution<int>(-3, 3)(rng);
        const int top = w.map->GetMaxY(x, z);
        b.RemoveBlock(Vector3i(x, top, z));
        b.PlaceBlock(Vector3i(x + 1, w.map->GetMaxY(x + 1, z) + 1, z));
        settle();
        r.snapshots.push_back(TakeSnapshot(*w.map));
        r.columns.push_back(g.ColumnsBuilt() - loaded);
    }
    EXPECT_GE(g.ColumnsBuilt() - loaded, kWalkColumns);
    return r;
}

void ExpectSameWorlds(const WalkResult& got, const WalkResult& want, const char* what) {
    ASSERT_EQ(got.snapshots.size(), want.snapshots.size()) << what;
    for (size_t i = 0; i < want.snapshots.size(); ++i) {
        EXPECT_EQ(got.columns[i], want.columns[i]) << what << ", step " << i;
        EXPECT_TRUE(got.snapshots[i] == want.snapshots[i])
            << what << ", step " << i << " (" << want.columns[i]
            << " columns built in play): " << SnapshotDifferences(got.snapshots[i], want.snapshots[i]);
    }
}

TEST(EditReplayWalk, ColumnReplaysLeaveEveryCellAsWholeListReplaysAndSoDoesAReload) {
    const std::string edits = SeededEdits();
    WalkResult incremental, whole, reloaded;
    {
        ScopedSettings settings;
        StoreWorld(edits, "");
        incremental = Walk(false);
    }
    {
        ScopedSettings settings;
        StoreWorld(edits, "");
        whole = Walk(true);
    }
    ExpectSameWorlds(incremental, whole, "incremental against whole-list replays");
    // The walk found ground the edits had changed: many placements stand in the loaded world.
    EXPECT_GT(incremental.snapshots.back().size(), incremental.snapshots.front().size());
    {
        ScopedSettings settings;
        StoreWorld(incremental.savedBlocks, incremental.savedTrees);
        reloaded = Walk(false);
    }
    ExpectSameWorlds(reloaded, incremental, "reloaded against the first run");
}

}  // namespace
