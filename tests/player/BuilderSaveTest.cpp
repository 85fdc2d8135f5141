// BuilderSaveTest.cpp -- the "Blocks" record: its text, reloading, the two replay windows, bad input and a new world.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "creatures/UnreadableSave.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "tests/platform/store/LogCapture.h"
#include "tests/worldgen/persistence/PersistWorld.h"
#include "world/Chunk.h"
#include "world/ChunkRenderer.h"
#include "world/Map.h"
#include "player/Builder.h"

namespace {

const std::string kExample =
    R"({"player_pos":{"x":3.5,"y":52.0,"z":-7.25},"ob":[{"name_block":"Dirt","block_pos":{"x":3.0,"y":51.0,"z":-5.0},"set_destroy":false,"direction":1},{"name_block":"Stone","block_pos":{"x":3.0,"y":52.0,"z":-5.0},"set_destroy":true,"direction":-1}]})";

// One placement of `name` at `cell`, the player saved at `player`.
std::string OnePlacement(const std::string& name, Vector3i cell, Vector3 player = Vector3(0, 50, 0)) {
    auto f = [](float v) {
        std::string s = std::to_string(static_cast<int>(v));
        return s + ".0";
    };
    return R"({"player_pos":{"x":)" + f(player.x) + R"(,"y":)" + f(player.y) + R"(,"z":)" + f(player.z) +
           R"(},"ob":[{"name_block":")" + name + R"(","block_pos":{"x":)" + f(cell.x) + R"(,"y":)" + f(cell.y) +
           R"(,"z":)" + f(cell.z) + R"(},"set_destroy":true,"direction":-1}]})";
}

TEST(BuilderSave, WritesTheStoredTextByteForByte) {
    ScopedSettings settings;
    PersistWorld w(false, Vector3(3.5f, 52.0f, -7.25f));
    Builder& b = *w.builder;
    b.names_blocks = {"Dirt", "Stone"};
    b.blocks_coord = {Vector3(3, 51, -5), Vector3(3, 52, -5)};
    b.set_destr = {false, true};
    b.blocks_dir = {1, -1};
    b.Save_butt();
    EXPECT_EQ(Settings::GetString("Blocks"), kExample);
    EXPECT_EQ(b.json_string, kExample);
}

TEST(BuilderSave, SavingWithoutEditsStoresThePositionAndAnEmptyList) {
    ScopedSettings settings;
    PersistWorld w(false);
    w.builder->Save_butt();
    EXPECT_EQ(Settings::GetString("Blocks"), R"({"player_pos":{"x":0.0,"y":100.0,"z":0.0},"ob":[]})");
}

TEST(BuilderSave, GoingToTheBackgroundSavesAndComingBackDoesNothing) {
    ScopedSettings settings;
    PersistWorld w(false, Vector3(1.0f, 60.0f, 2.0f));
    w.t.engine().ApplicationPause(true);
    EXPECT_EQ(Settings::GetString("Blocks"), R"({"player_pos":{"x":1.0,"y":60.0,"z":2.0},"ob":[]})");
    Settings::DeleteKey("Blocks");
    w.t.engine().ApplicationPause(false);
    EXPECT_FALSE(Settings::HasKey("Blocks"));
}

TEST(BuilderSave, RemovedAndPlacedAgainReloadsAsPlaced) {
    ScopedSettings settings;
    Random::InitState(5);
    auto build_wall = [](PersistWorld& w) {
        w.Fill(w.Get("Stone"), Vector3i(-3, 50, -3), Vector3i(3, 50, 6));
        w.Fill(w.Get("Stone"), Vector3i(0, 52, 3), Vector3i(0, 52, 4));
    };
    {
        PersistWorld w(false, Vector3(0.0f, 50.5f, 0.0f));
        build_wall(w);
        w.Look(Vector3(0, 0, 1));
        w.builder->SetSelectedBlock(w.Get("Cobblestone"));
        w.builder->RemoveBlock(*w.builder->GetCursor(true));
        ASSERT_TRUE(w.builder->PlaceBlock(*w.builder->GetCursor(false)));
        w.builder->Save_butt();
    }
    // The game started again: the terrain comes back first, then the replay at the end of loading.
    PersistWorld w(false, Vector3(0.0f, 50.5f, 0.0f));
    EXPECT_EQ(Builder::player_save_pos, Vector3(0.0f, 50.5f, 0.0f));
    // Until loading ends the player waits high above the saved column.
    EXPECT_EQ(w.player->transform().position(), Vector3(0.0f, 100.0f, 0.0f));
    EXPECT_EQ(w.builder->EditCount(), 2u);
    build_wall(w);
    w.t.Step(3);
    EXPECT_EQ(w.NameAt(Vector3i(0, 52, 3)), "Stone");   // nothing replayed while loading
    w.EndLoadingByHand();
    w.t.Step(1);
    EXPECT_EQ(w.NameAt(Vector3i(0, 52, 3)), "Cobblestone");
    EXPECT_EQ(w.map->GetBlock(0, 52, 3).direction, BlockDirection::Z_MINUS);
    EXPECT_EQ(w.player->transform().position(), Vector3(0.0f, 50.5f, 0.0f));
}

TEST(BuilderSave, FarPlacementWaitsForAColumnReplayWithinItsWindow) {
    ScopedSettings settings;
    // A placement 120 cells east of the saved position.
    Settings::SetString("Blocks", OnePlacement("Stone", Vector3i(120, 60, 0)));
    PersistWorld w(false);
    w.EndLoadingByHand();
    w.t.Step(1);
    // Outside the load window (100 cells).
    EXPECT_TRUE(w.map->GetBlock(120, 60, 0).IsEmpty());

    // A column replay 90 cells away (the player at x = 30) is still outside its 80-cell window.
    w.player->transform().SetPosition(Vector3(30, 60, 0));
    w.builder->StartCoroutine(w.builder->load_new_chunk());
    w.t.StepSeconds(1.6);
    EXPECT_TRUE(w.map->GetBlock(120, 60, 0).IsEmpty());

    // At x = 41 it is 79 cells away: the next column replay, 1.5 s after its start, places it.
    w.player->transform().SetPosition(Vector3(41, 60, 0));
    w.builder->StartCoroutine(w.builder->load_new_chunk());
    w.t.StepSeconds(1.4);
    EXPECT_TRUE(w.map->GetBlock(120, 60, 0).IsEmpty());
    w.t.StepSeconds(0.2);
    EXPECT_EQ(w.NameAt(Vector3i(120, 60, 0)), "Stone");
}

TEST(BuilderSave, WindowsAreStrictOnEachAxis) {
    struct Case {
        Vector3 player;
        float halfX, halfZ;
        bool placed;
    } cases[] = {
        {Vector3(0, 60, 0), 100, 100, false},   // x exactly 100 away: outside
        {Vector3(0.5f, 60, 0), 100, 100, true},
        {Vector3(20, 60, 0), 80, 85, false},    // x exactly 80 away
        {Vector3(20.5f, 60, 0), 80, 85, true},
        {Vector3(21, 60, 85), 80, 85, false},   // z exactly 85 away
        {Vector3(21, 60, 84.5f), 80, 85, true},
    };
    for (const Case& c : cases) {
        ScopedSettings settings;
        Settings::SetString("Blocks", OnePlacement("Stone", Vector3i(100, 60, 0)));
        PersistWorld w(false);
        w.player->transform().SetPosition(c.player);
        w.builder->ReplayEdits(c.halfX, c.halfZ);
        EXPECT_EQ(!w.map->GetBlock(100, 60, 0).IsEmpty(), c.placed) << c.player.x << " " << c.player.z;
    }
}

TEST(BuilderSave, StoredCellsAreTruncatedTowardZero) {
    ScopedSettings settings;
    Settings::SetString("Blocks",
                        R"({"player_pos":{"x":0.0,"y":60.0,"z":0.0},"ob":[{"name_block":"Stone","block_pos":{"x":-2.7,"y":60.9,"z":3.5},"set_destroy":true,"direction":1}]})");
    PersistWorld w(false);
    w.EndLoadingByHand();
    w.t.Step(1);
    EXPECT_EQ(w.NameAt(Vector3i(-2, 60, 3)), "Stone");
}

TEST(BuilderSave, UnknownBlockNameWritesAnEmptyCell) {
    ScopedSettings settings;
    Settings::SetString("Blocks", OnePlacement("Marble", Vector3i(2, 55, 2)));
    PersistWorld w(false);
    w.Fill(w.Get("Stone"), Vector3i(2, 55, 2), Vector3i(2, 55, 2));
    w.EndLoadingByHand();
    w.t.Step(1);
    EXPECT_TRUE(w.map->GetBlock(2, 55, 2).IsEmpty());
}

TEST(BuilderSave, FarRemovalWaitsForItsColumnAndMakesNoChunkBefore) {
    ScopedSettings settings;
    Settings::SetString("Blocks",
                        R"({"player_pos":{"x":0.0,"y":60.0,"z":0.0},"ob":[{"name_block":"Stone","block_pos":{"x":500.0,"y":40.0,"z":0.0},"set_destroy":false,"direction":1}]})");
    PersistWorld w(false);
    w.EndLoadingByHand();
    w.t.Step(1);
    // Nothing is generated there: the map makes no chunk (and so no grid reaching out to it).
    EXPECT_EQ(w.map->GetChunk(Chunk::ToChunkPosition(500, 40, 0)), nullptr);
    EXPECT_TRUE(w.map->GetBlock(500, 40, 0).IsEmpty());
    // The column is generated later (and the builder told, as the generator tells it); the
    // replay after it empties the cell.
    w.Fill(w.Get("Stone"), Vector3i(496, 40, 0), Vector3i(511, 40, 15));
    w.builder->ColumnWritten(31, 0);
    w.builder->StartCoroutine(w.builder->load_new_chunk());
    w.t.StepSeconds(1.6);
    EXPECT_TRUE(w.map->GetBlock(500, 40, 0).IsEmpty());
    EXPECT_EQ(w.NameAt(Vector3i(501, 40, 0)), "Stone");
}

TEST(BuilderSave, PositionsThatAreNotFiniteOrOutsideTheWorldAreSkippedAndKept) {
    ScopedSettings settings;
    // The player position was saved as NaN (written as null); of four edits the first has a
    // null cell, the second one beyond any int, the third one above the map; only the last is
    // usable. The text below is the serializer's own form, so a save writes it back unchanged.
    const std::string skipped =
        R"({"name_block":"Stone","block_pos":{"x":null,"y":51.0,"z":1.0},"set_destroy":true,"direction":1},)"
        R"({"name_block":"Stone","block_pos":{"x":3e+38,"y":51.0,"z":1.0},"set_destroy":false,"direction":1},)"
        R"({"name_block":"Stone","block_pos":{"x":2.0,"y":2.1474836e+09,"z":1.0},"set_destroy":true,"direction":1},)";
    const std::string usable =
        R"({"name_block":"Dirt","block_pos":{"x":2.0,"y":51.0,"z":1.0},"set_destroy":true,"direction":2})";
    Settings::SetString("Blocks", R"({"player_pos":{"x":null,"y":52.0,"z":4.0},"ob":[)" + skipped + usable + "]}");
    LogCapture log;
    PersistWorld w(false, Vector3(7.0f, 70.0f, 7.0f));
    EXPECT_EQ(Builder::player_save_pos, Vector3(0.0f, 100.0f, 0.0f));
    EXPECT_EQ(w.player->transform().position(), Vector3(7.0f, 70.0f, 7.0f));   // not moved
    EXPECT_EQ(w.builder->EditCount(), 4u);
    // One line for the position, one for the edits; the text itself was readable.
    EXPECT_EQ(log.warnings, 2);
    EXPECT_FALSE(Settings::HasKey("Blocks.unreadable"));
    w.EndLoadingByHand();
    w.t.Step(1);
    EXPECT_EQ(w.NameAt(Vector3i(2, 51, 1)), "Dirt");
    EXPECT_EQ(w.map->GetBlock(2, 51, 1).direction, BlockDirection::X_PLUS);
    EXPECT_EQ(log.warnings, 2);   // replays skip them without a word more
    // The next save carries every edit as it was stored.
    w.player->transform().SetPosition(Vector3(1, 2, 3));
    w.builder->Save_butt();
    EXPECT_EQ(Settings::GetString("Blocks"),
              R"({"player_pos":{"x":1.0,"y":2.0,"z":3.0},"ob":[)" + skipped + usable + "]}");
}

TEST(BuilderSave, AReplayRewritesOnlyCellsThatDifferFromTheirEdit) {
    ScopedSettings settings;
    Settings::SetString("Blocks", R"({"player_pos":{"x":0.0,"y":60.0,"z":0.0},"ob":[)"
                                  R"({"name_block":"Dirt","block_pos":{"x":2.0,"y":55.0,"z":2.0},"set_destroy":false,"direction":1},)"
                                  R"({"name_block":"Stone","block_pos":{"x":3.0,"y":55.0,"z":2.0},"set_destroy":true,"direction":2}]})");
    PersistWorld w(false);
    w.Fill(w.Get("Dirt"), Vector3i(0, 55, 0), Vector3i(5, 55, 5));
    w.EndLoadingByHand();
    w.t.Step(1);
    ASSERT_TRUE(w.map->GetBlock(2, 55, 2).IsEmpty());
    ASSERT_EQ(w.NameAt(Vector3i(3, 55, 2)), "Stone");
    ChunkRenderer* renderer = w.map->GetChunk(Vector3i(0, 3, 0))->GetChunkRenderer();
    ASSERT_NE(renderer, nullptr);
    renderer->dirty = false;
    // Both cells hold their edit's state: a replay leaves the chunk as it is.
    w.builder->ReplayEdits(100.0f, 100.0f);
    EXPECT_FALSE(renderer->dirty);
    // Terrain written over one of them again (as a regenerated column does): that one is redone.
    w.Fill(w.Get("Dirt"), Vector3i(2, 55, 2), Vector3i(2, 55, 2));
    w.builder->ReplayEdits(100.0f, 100.0f);
    EXPECT_TRUE(w.map->GetBlock(2, 55, 2).IsEmpty());
    EXPECT_TRUE(renderer->dirty);
    // A placed block of another facing is a difference too.
    renderer->dirty = false;
    w.map->SetBlock(BlockData(w.Get("Stone"), BlockDirection::Z_PLUS), Vector3i(3, 55, 2));
    w.builder->ReplayEdits(100.0f, 100.0f);
    EXPECT_EQ(w.map->GetBlock(3, 55, 2).direction, BlockDirection::X_PLUS);
    EXPECT_TRUE(renderer->dirty);
}

TEST(BuilderSave, UnreadableTextIsKeptAsideAndTheGameGoesOnWithoutEdits) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut short", kExample.substr(0, 40)},
        {"wrong shape", R"({"ob":5})"},
        {"not an object", "[1,2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedSettings settings;
        (void)UnreadableSave::TakeNotice();
        Settings::SetString("Blocks", c.text);
        LogCapture log;
        PersistWorld w(false);
        EXPECT_EQ(log.warnings, 1);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("\"Blocks\""), std::string::npos) << log.lines[0];
        EXPECT_EQ(Settings::GetString("Blocks.unreadable"), c.text);
        EXPECT_EQ(w.builder->EditCount(), 0u);
        EXPECT_EQ(Builder::player_save_pos, Vector3(0.0f, 100.0f, 0.0f));
        // The player is told once.
        EXPECT_TRUE(UnreadableSave::HasNotice());
        EXPECT_NE(UnreadableSave::TakeNotice().find("\"Blocks\""), std::string::npos);
        EXPECT_FALSE(UnreadableSave::HasNotice());
        // A later save writes a fresh record and leaves the backup alone.
        w.builder->Save_butt();
        EXPECT_EQ(Settings::GetString("Blocks"), R"({"player_pos":{"x":0.0,"y":100.0,"z":0.0},"ob":[]})");
        EXPECT_EQ(Settings::GetString("Blocks.unreadable"), c.text);
    }
}

TEST(BuilderSave, NewWorldKeepsTheCoinsAndTheWorldSizeAndNothingElse) {
    struct Case {
        const char* what;
        std::optional<int> stored_size;
        int kept_size;
    } cases[] = {
        {"a stored size stays", 5, 5},
        {"a stored 0 stays: the world is as large as before", 0, 0},
        {"no stored size: the menu's default", std::nullopt, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedSettings settings;
        PersistWorld w(false);
        Settings::SetInt("Coins", 250);
        Settings::SetInt("Rate", 1);
        Settings::SetString("Blocks", kExample);
        Settings::SetString("Trees", R"({"trees":[],"not_trees":[]})");
        Settings::SetFloat("First1", 3.0f);
        Settings::SetInt("Perlin3D", 9);
        if (c.stored_size) Settings::SetInt("StartSize", *c.stored_size);
        Settings::SetString("Json", "{}");
        w.builder->New_World_button();
        EXPECT_EQ(Settings::GetInt("Coins"), 250);
        EXPECT_EQ(Settings::GetInt("StartSize"), c.kept_size);
        for (const char* key : {"Blocks", "Trees", "First1", "Perlin3D", "Json", "Rate"})
            EXPECT_FALSE(Settings::HasKey(key)) << key;
    }
}

}  // namespace
