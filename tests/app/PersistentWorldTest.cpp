// PersistentWorldTest.cpp -- end to end through the game's entry point: a new world, a scripted
// walk with three edits and a save, then a restart with --continue that brings both back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/Core.h"
#include "platform/store/JsonUtility.h"
#include "platform/store/SettingsStore.h"
#include "tests/app/GameRun.h"
#include "world/Block.h"
#include "world/Map.h"
#include "player/Builder.h"
#include "player/MyBlocks.h"

namespace {

// Seed 1 with world size 3 loads by frame 521 and the player lands near y = 72 by 6.5 s. Then:
// walk north for a second, look down, dig twice into the same column, look up at the sky (so
// that the next clicks aim at nothing), pick the first block of the inventory (Stone; its cell
// lies near pixel 362 x 518 on the 1280 x 720 headless screen), look down and place it into
// the hole, look up again and press the pause panel's Save button.
constexpr const char* kWalk = R"(# walk, dig twice, pick Stone, place it, save
at 7.0  axis Vertical 1
at 8.0  axis Vertical 0
at 8.5  look 0 -12
at 9.0  mouse 0 click
at 9.3  mouse 0 click
at 9.5  look 0 24
at 10.0 key E
at 10.2 cursor 362 518
at 10.3 mouse 0 click
at 10.5 key E
at 10.7 look 0 -24
at 11.2 mouse 1 click
at 11.5 look 0 24
at 12.0 key Escape
at 12.2 cursor 640 347
at 12.3 mouse 0 click
)";

MyBlocks StoredBlocks(const std::filesystem::path& saveDir) {
    auto store = SettingsStore::Open(saveDir);
    MyBlocks mb;
    EXPECT_TRUE(store && JsonUtility::FromJson(store->GetString("Blocks"), mb));
    return mb;
}

Vector3 PositionOf(const nlohmann::json& report) {
    const auto& p = report.at("player_position");
    return Vector3(p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>());
}

TEST(PersistentWorld, EditsAndPositionComeBackAfterARestartWithContinue) {
    TempDir dir("world");
    const std::string save = dir / "save";
    {
        std::ofstream(dir / "walk.txt") << kWalk;
    }

    ASSERT_EQ(RunGame({"--headless", "--new-game", "3", "--seed", "1", "--save-dir", save, "--input", dir / "walk.txt",
                   "--frames", "1300", "--report", dir / "first.json"}),
              0);
    const nlohmann::json first = ReadJson(dir / "first.json");
    EXPECT_EQ(first.at("scene"), "models");
    EXPECT_EQ(first.at("columns_built"), 29);   // radius 3, nothing new within a column of the walk
    EXPECT_EQ(first.at("edits"), 3);
    EXPECT_TRUE(first.at("player_grounded").get<bool>());
    const Vector3 walked = PositionOf(first);
    EXPECT_GT(walked.z, 2.0f);   // a second northward, less what the start of the walk took

    // Two removals, then Stone placed where the second one dug, facing the player (who looks
    // north, +z: stored -1); the save holds the position where the walk ended.
    const MyBlocks saved = StoredBlocks(save);
    ASSERT_EQ(saved.ob.size(), 3u);
    EXPECT_FALSE(saved.ob[0].set_destroy);
    EXPECT_FALSE(saved.ob[1].set_destroy);
    EXPECT_TRUE(saved.ob[2].set_destroy);
    EXPECT_EQ(saved.ob[2].name_block, "Stone");
    EXPECT_EQ(saved.ob[2].direction, -1);
    EXPECT_EQ(saved.player_pos, walked);

    // The last edit of each cell is what the restarted world must show there.
    std::map<std::tuple<int, int, int>, const ArrayEntry*> last;
    for (const ArrayEntry& e : saved.ob)
        last[{static_cast<int>(e.block_pos.x), static_cast<int>(e.block_pos.y), static_cast<int>(e.block_pos.z)}] = &e;
    ASSERT_GE(last.size(), 2u);

    int cells_checked = 0;
    RunHooks look;
    look.beforeQuit = [&](Scene& scene) {
        const Map* map = scene.FindObjectOfType<Map>();
        ASSERT_TRUE(map);
        for (const auto& [cell, edit] : last) {
            const auto [x, y, z] = cell;
            const BlockData now = map->GetBlock(x, y, z);
            if (edit->set_destroy) {
                ASSERT_FALSE(now.IsEmpty()) << x << "," << y << "," << z;
                EXPECT_EQ(now.block->name, edit->name_block);
                EXPECT_EQ(now.direction, Builder::DirectionDEserialize(edit->direction));
            } else {
                EXPECT_TRUE(now.IsEmpty()) << x << "," << y << "," << z << " holds " << now.block->name;
            }
            ++cells_checked;
        }
    };
    // Another random seed: the world must come back from the store, not from the same draws.
    ASSERT_EQ(RunGame({"--headless", "--continue", "--seed", "2", "--save-dir", save, "--frames", "900", "--report",
                   dir / "second.json"},
                  look),
              0);
    EXPECT_EQ(cells_checked, static_cast<int>(last.size()));
    const nlohmann::json second = ReadJson(dir / "second.json");
    EXPECT_EQ(second.at("edits"), 3);   // the saved list, nothing added
    // The replay 1.5 s after loading ended found every cell as the load replay left it.
    EXPECT_EQ(second.at("edit_replays"), 1);
    EXPECT_EQ(second.at("edit_replay_cells"), 0);
    EXPECT_TRUE(second.at("player_grounded").get<bool>());
    EXPECT_EQ(PositionOf(second), walked);
    // Closing saved again: the same edits and position.
    const MyBlocks again = StoredBlocks(save);
    EXPECT_EQ(JsonUtility::ToJson(again), JsonUtility::ToJson(saved));
}

}  // namespace
