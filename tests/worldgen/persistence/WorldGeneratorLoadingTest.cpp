// WorldGeneratorLoadingTest.cpp -- the loading passes, their order and count, the end of loading, and play passes.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "worldgen/HudState.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ProgressBar.h"
#include "tests/worldgen/persistence/PersistWorld.h"
#include "world/Chunk.h"
#include "world/ChunkRenderer.h"
#include "world/Map.h"
#include "player/Builder.h"
#include "worldgen/WorldGenerator.h"

namespace {

using Column = std::pair<int, int>;

// The seeds the terrain tests pin.
void StoreSeeds() {
    Settings::SetFloat("First1", 12.5f);
    Settings::SetFloat("First2", -33.25f);
    Settings::SetInt("Perlin3D", 77);
}

// Steps frames until `done` holds, at most `limit` frames; answers the frames stepped.
template <class F> int StepUntil(PersistWorld& w, F done, int limit) {
    int frames = 0;
    while (!done() && frames < limit) {
        w.t.Step(1);
        ++frames;
    }
    return frames;
}

// Columns marked built in the square of radius r around (0, 0) that `seen` does not hold yet,
// in scan order.
std::vector<Column> NewlyBuilt(WorldGenerator& g, std::set<Column>& seen, int r) {
    std::vector<Column> out;
    for (int z = -r; z <= r; ++z)
        for (int x = -r; x <= r; ++x)
            if (g.columnMap.IsBuilt(x, z) && seen.insert({x, z}).second) out.push_back({x, z});
    return out;
}

TEST(WorldGeneratorLoading, BuildsTheClosestColumnsFirstThenIdlesUntilPass151) {
    ScopedSettings settings;
    StoreSeeds();
    Settings::SetInt("StartSize", 3);
    Random::InitState(21);
    GameObject* controls_object = nullptr;
    PersistWorld w;
    controls_object = w.t.scene().CreateObject("controls");
    Canvas* controls = controls_object->AddComponent<Canvas>();
    w.generator->cf2 = controls;
    WorldGenerator& g = *w.generator;

    // At creation: the HUD is off and the bar reads 0 of 340.
    EXPECT_FALSE(HudState::GameGUI_off_on);
    EXPECT_EQ(g.count_start_chunk, 3);
    EXPECT_EQ(w.bar->value(), 0.0f);
    EXPECT_EQ(w.bar->maximum(), 340.0f);
    EXPECT_TRUE(w.loadingScreen->activeSelf());

    std::set<Column> seen;
    std::vector<Column> order;
    int column_passes_end_ch = -1;
    w.t.Step(1);
    EXPECT_EQ(g.ch, 1);
    // Each pass takes one column; record them in the order they are taken.
    while (!WorldGenerator::load_blocks && order.size() < 30) {
        for (const Column& c : NewlyBuilt(g, seen, 4)) order.push_back(c);
        if (order.size() == 29 && !g.building && column_passes_end_ch < 0) column_passes_end_ch = g.ch;
        if (column_passes_end_ch >= 0) break;
        w.t.Step(1);
    }
    ASSERT_EQ(order.size(), 29u);   // all columns with dx^2 + dz^2 <= 9
    // The centre, then the four at distance 1 in scan order (lowest z, then lowest x).
    const std::vector<Column> first{{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    EXPECT_EQ(std::vector<Column>(order.begin(), order.begin() + 5), first);
    for (const Column& c : order) EXPECT_LE(c.first * c.first + c.second * c.second, 9);
    EXPECT_EQ(column_passes_end_ch, 29);
    EXPECT_FALSE(controls->enabled());

    // The remaining passes find nothing: one pass per frame, up to 151, and none builds a column.
    for (int expected = 30; expected <= 151; ++expected) {
        w.t.Step(1);
        ASSERT_EQ(g.ch, expected);
        ASSERT_FALSE(WorldGenerator::load_blocks);
    }
    EXPECT_EQ(g.ColumnsBuilt(), 29);
    EXPECT_EQ(g.LoadingEndFrame(), 0);

    // The next pass ends loading.
    w.t.Step(1);
    EXPECT_TRUE(WorldGenerator::load_blocks);
    EXPECT_FALSE(g.load_not_end);
    EXPECT_GT(g.LoadingEndFrame(), 0);
    EXPECT_TRUE(HudState::GameGUI_off_on);
    EXPECT_FALSE(w.loadingScreen->activeSelf());
    EXPECT_TRUE(controls->enabled());
    // The camera's column and its neighbours were built during loading: play has nothing to add.
    w.t.Step(5);
    EXPECT_EQ(g.ColumnsBuilt(), 29);

    // Every chunk of the loaded columns got a mesh request and none is still waiting for one.
    int chunks = 0;
    for (const Column& c : order)
        for (int cy = 0; cy < w.map->GetChunks().GetMaxY(); ++cy)
            if (Chunk* chunk = w.map->GetChunk(Vector3i(c.first, cy, c.second))) {
                ++chunks;
                if (ChunkRenderer* r = chunk->GetChunkRenderer()) {
                    EXPECT_FALSE(r->dirty);
                }
            }
    EXPECT_EQ(g.ChunksMeshed(), chunks);
}

// The bar shows the share of the loading work done: never falling, within the share of columns
// started and ended, full once the last column of the radius is meshed (long before the last
// pass) and at the end of loading.
TEST(WorldGeneratorLoading, BarFollowsTheWorkDoneAndEndsFull) {
    struct Case {
        int startSize;
        int columns;
    };
    for (const Case& c : {Case{0, 1}, Case{3, 29}}) {
        SCOPED_TRACE(c.startSize);
        ScopedSettings settings;
        StoreSeeds();
        Settings::SetInt("StartSize", c.startSize);
        Random::InitState(31);
        PersistWorld w;
        WorldGenerator& g = *w.generator;
        float last = 0.0f;
        int full_at_ch = -1;
        int frames = 0;
        bool rose_mid_column = false;
        int loaded_columns = 0;   // before the end-of-loading pass goes on as a play pass
        while (!WorldGenerator::load_blocks && frames < 3000) {
            w.t.Step(1);
            ++frames;
            const float share = w.bar->fraction();
            ASSERT_GE(share, last) << "frame " << frames;
            const float started = static_cast<float>(g.ColumnsBuilt()) / static_cast<float>(c.columns);
            const float finished = static_cast<float>(g.ColumnsBuilt() - (g.building ? 1 : 0)) / static_cast<float>(c.columns);
            if (!WorldGenerator::load_blocks) {
                loaded_columns = g.ColumnsBuilt();
                ASSERT_LE(share, started + 1e-5f) << "frame " << frames;
                ASSERT_GE(share, finished - 1e-5f) << "frame " << frames;
            }
            if (g.building && share > finished + 1e-5f && share < started - 1e-5f) rose_mid_column = true;
            if (full_at_ch < 0 && share == 1.0f) full_at_ch = g.ch;
            last = share;
        }
        ASSERT_TRUE(WorldGenerator::load_blocks);
        EXPECT_EQ(loaded_columns, c.columns);
        EXPECT_EQ(w.bar->value(), w.bar->maximum());
        // Full as soon as the columns are done: the passes that follow build nothing.
        EXPECT_EQ(full_at_ch, c.columns);
        EXPECT_TRUE(rose_mid_column) << "a column's stages show as they end, not only whole columns";
    }
}

TEST(WorldGeneratorLoading, AbsentStartSizeLoadsOnlyTheSavedColumn) {
    ScopedSettings settings;
    StoreSeeds();
    Settings::SetString("Blocks", R"({"player_pos":{"x":-40.0,"y":60.0,"z":100.0},"ob":[]})");
    Random::InitState(22);
    PersistWorld w;
    EXPECT_EQ(w.generator->count_start_chunk, 0);
    StepUntil(w, [&] { return w.generator->ch == 151 && !w.generator->building; }, 2000);
    // (-40, 100) lies in column (-3, 6).
    EXPECT_TRUE(w.generator->columnMap.IsBuilt(-3, 6));
    EXPECT_EQ(w.generator->ColumnsBuilt(), 1);
    w.t.Step(1);
    ASSERT_TRUE(WorldGenerator::load_blocks);
    // The load replay puts the player back where the save says, above the rebuilt ground.
    w.t.Step(1);
    EXPECT_EQ(w.player->transform().position(), Vector3(-40.0f, 60.0f, 100.0f));
}

TEST(WorldGeneratorPlay, FollowsTheCameraAndDuringABattleTheFighters) {
    ScopedSettings settings;
    StoreSeeds();
    Random::InitState(23);
    PersistWorld w;
    WorldGenerator& g = *w.generator;
    StepUntil(w, [] { return WorldGenerator::load_blocks; }, 2000);
    ASSERT_TRUE(WorldGenerator::load_blocks);
    // Radius 0 loads the centre column; play then adds its four edge neighbours around the camera.
    StepUntil(w, [&] { return g.ColumnsBuilt() == 5 && !g.building; }, 2000);
    EXPECT_EQ(g.ColumnsBuilt(), 5);
    w.t.Step(20);
    EXPECT_EQ(g.ColumnsBuilt(), 5);   // the corners (+-1, +-1) lie outside radius 1
    EXPECT_FALSE(g.columnMap.IsBuilt(1, 1));

    // Two fighters far apart: columns appear around both.
    GameObject* a = w.t.scene().CreateObject("fighter a");
    GameObject* b = w.t.scene().CreateObject("fighter b");
    a->transform().SetPosition(Vector3(10 * 16 + 8, 60, 8));
    b->transform().SetPosition(Vector3(-10 * 16 + 8, 60, 8));
    g.pe_bot1 = &a->transform();
    g.pe_bot2 = &b->transform();
    StepUntil(w, [&] { return g.ColumnsBuilt() == 11 && !g.building; }, 4000);
    ASSERT_EQ(g.ColumnsBuilt(), 11);
    int near_a = 0, near_b = 0;
    for (int z = -1; z <= 1; ++z)
        for (int x = -1; x <= 1; ++x) {
            near_a += g.columnMap.IsBuilt(10 + x, z);
            near_b += g.columnMap.IsBuilt(-10 + x, z);
        }
    EXPECT_EQ(near_a + near_b, 6);
    EXPECT_GT(near_a, 0);
    EXPECT_GT(near_b, 0);

    // Once they are gone the centre is the camera again, whose columns are all built. They go at
    // the end of the next frame, whose pass may still take a column around one of them.
    Component::Destroy(a);
    Component::Destroy(b);
    w.t.Step(1);
    StepUntil(w, [&] { return !g.building; }, 2000);
    const int built = g.ColumnsBuilt();
    w.t.Step(30);
    EXPECT_EQ(g.ColumnsBuilt(), built);
    // Moving the camera one column over takes generation along.
    w.player->transform().SetPosition(Vector3(2 * 16 + 8, 100, 8));
    StepUntil(w, [&] { return g.columnMap.IsBuilt(2, 0) && !g.building; }, 2000);
    EXPECT_TRUE(g.columnMap.IsBuilt(2, 0));
}

TEST(WorldGeneratorPlay, ColumnReplayEmptiesASavedRemovalAgainAfterItsColumnIsGenerated) {
    ScopedSettings settings;
    StoreSeeds();
    // A removal deep in the ground of column (1, 0), which loading (radius 0) does not build.
    Settings::SetString("Blocks",
                        R"({"player_pos":{"x":8.0,"y":100.0,"z":8.0},"ob":[{"name_block":"Stone","block_pos":{"x":24.0,"y":2.0,"z":8.0},"set_destroy":false,"direction":1}]})");
    Random::InitState(24);
    PersistWorld w;
    WorldGenerator& g = *w.generator;
    StepUntil(w, [&] { return g.columnMap.IsBuilt(1, 0); }, 3000);
    ASSERT_TRUE(g.columnMap.IsBuilt(1, 0));
    StepUntil(w, [&] { return !g.building; }, 2000);
    // Generation wrote its ground over the cell the load replay had emptied...
    EXPECT_FALSE(w.map->GetBlock(24, 2, 8).IsEmpty());
    // ...and the replay that follows the column, 1.5 s later, empties it again.
    w.t.StepSeconds(1.6);
    EXPECT_TRUE(w.map->GetBlock(24, 2, 8).IsEmpty());
}

}  // namespace

namespace {

TEST(WorldGeneratorColumns, MeshRequestsGoOneExistingChunkPerFrame) {
    ScopedSettings settings;
    StoreSeeds();
    PersistWorld w;
    WorldGenerator& g = *w.generator;
    g.building = true;   // no generation pass of its own during this test
    // Column (3, 3) has chunks in rows 0, 1 and 3; row 2 does not exist.
    for (int row : {0, 1, 3}) w.map->SetBlock(w.Get("Stone"), 3 * 16 + 1, row * 16 + 1, 3 * 16 + 1);
    auto dirty = [&](int row) {
        ChunkRenderer* r = w.map->GetChunk(Vector3i(3, row, 3))->GetChunkRenderer();
        return r && r->dirty;
    };
    Coroutine pass = g.StartCoroutine(g.BuildColumn(3, 3));
    // The first request is made at once; each later one a frame after the one before.
    EXPECT_TRUE(dirty(0));
    EXPECT_FALSE(dirty(1));
    w.t.Step(1);   // row 0 rebuilt, row 1 requested
    EXPECT_FALSE(dirty(0));
    EXPECT_TRUE(dirty(1));
    EXPECT_FALSE(dirty(3));
    w.t.Step(1);   // the missing row 2 costs no frame: row 3 is requested next
    EXPECT_TRUE(dirty(3));
    EXPECT_EQ(w.map->GetChunk(Vector3i(3, 2, 3)), nullptr);
    EXPECT_TRUE(pass.running());
    w.t.Step(1);
    EXPECT_FALSE(pass.running());
    EXPECT_EQ(g.ChunksMeshed(), 3);
}

TEST(WorldGeneratorSave, EditsAndPositionComeBackOnTheRegeneratedWorld) {
    ScopedSettings settings;
    StoreSeeds();
    Settings::SetInt("StartSize", 3);
    Vector3i removed, placed, replaced;
    int removed_top = 0;
    std::vector<Vector3> trees;
    const Vector3 saved_at(4.25f, 0.0f, 4.75f);
    float saved_y = 0.0f;
    {
        Random::InitState(31);
        PersistWorld w;
        StepUntil(w, [] { return WorldGenerator::load_blocks; }, 3000);
        ASSERT_TRUE(WorldGenerator::load_blocks);
        removed_top = w.map->GetMaxY(2, 3);
        removed = Vector3i(2, removed_top, 3);
        placed = Vector3i(6, w.map->GetMaxY(6, 6) + 1, 6);
        replaced = Vector3i(-5, w.map->GetMaxY(-5, 2), 2);
        w.builder->RemoveBlock(removed);
        w.builder->SetSelectedBlock(w.Get("Cobblestone"));
        ASSERT_TRUE(w.builder->PlaceBlock(placed));
        w.builder->RemoveBlock(replaced);
        w.builder->SetSelectedBlock(w.Get("Stone"));
        ASSERT_TRUE(w.builder->PlaceBlock(replaced));
        saved_y = static_cast<float>(w.map->GetMaxY(4, 5)) + 0.5f;
        w.player->transform().SetPosition(Vector3(saved_at.x, saved_y, saved_at.z));
        w.builder->Save_butt();
        ASSERT_FALSE(Settings::GetString("Trees").empty());
        trees = w.generator->list_trees;
        ASSERT_EQ(trees.size(), 2u);   // what these seeds plant in the 29 columns of radius 3
    }
    Random::InitState(32);   // other draws: the trees must come from the record, not from chance
    PersistWorld w;
    EXPECT_EQ(w.builder->EditCount(), 4u);
    StepUntil(w, [] { return WorldGenerator::load_blocks; }, 3000);
    ASSERT_TRUE(WorldGenerator::load_blocks);
    EXPECT_TRUE(w.map->GetBlock(removed).IsEmpty());
    EXPECT_EQ(w.NameAt(placed), "Cobblestone");
    EXPECT_EQ(w.NameAt(replaced), "Stone");
    EXPECT_EQ(w.player->transform().position(), Vector3(saved_at.x, saved_y, saved_at.z));
    // The same trees, at the same foot cells, and no others.
    EXPECT_EQ(w.generator->list_trees, trees);
    for (const Vector3& foot : trees)
        EXPECT_EQ(w.NameAt(Vector3i(static_cast<int>(foot.x), static_cast<int>(foot.y), static_cast<int>(foot.z))), "Wood");
}

}  // namespace
