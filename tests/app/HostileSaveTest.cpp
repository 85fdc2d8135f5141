// HostileSaveTest.cpp -- stored numbers far outside the world load as their fallbacks, quickly and without loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/core/Core.h"
#include "platform/store/SettingsStore.h"
#include "tests/app/GameRun.h"
#include "world/Map.h"
#include "world/WorldBounds.h"

namespace {

constexpr const char* kTrees = R"({"trees":[],"not_trees":[]})";

std::string Blocks(const std::string& pos, const std::string& edits = "") {
    return R"({"player_pos":)" + pos + R"(,"ob":[)" + edits + "]}";
}

std::string Edit(const std::string& cell, bool placed) {
    return R"({"name_block":"Stone","block_pos":)" + cell + R"(,"set_destroy":)" + (placed ? "true" : "false") +
           R"(,"direction":1})";
}

struct Outcome {
    nlohmann::json report;
    Vector3i chunk_box;
    std::string blocks_after;
};

// Writes the keys into a real store file, continues that world headless until it has loaded
// (and a second more), and reads what came of it.
Outcome Continue(const TempDir& dir, int start_size, const std::string& blocks) {
    const std::string save = dir / "save";
    std::filesystem::remove_all(save);
    {
        auto store = SettingsStore::Open(save);
        store->SetString("Trees", kTrees);
        store->SetInt("StartSize", start_size);
        if (!blocks.empty()) store->SetString("Blocks", blocks);
    }
    Outcome out;
    RunHooks hooks;
    hooks.beforeQuit = [&](Scene& scene) {
        if (const Map* map = scene.FindObjectOfType<Map>()) out.chunk_box = map->GetChunks().GetSize();
    };
    EXPECT_EQ(RunGame({"--headless", "--continue", "--seed", "3", "--save-dir", save, "--report", dir / "r.json"}, hooks),
              0);
    out.report = ReadJson(dir / "r.json");
    out.blocks_after = SettingsStore::Open(save)->GetString("Blocks");
    return out;
}

// The loaded world's chunk grid: the columns within the loading radius of the player (at least
// the one column of play), one more on each side that their water and light reach, all
// heights: far from the 2^54 chunks a far position would ask for.
void ExpectSmallGrid(const Outcome& o, int radius) {
    const int side = 2 * (std::max(radius, 1) + 1) + 1;
    EXPECT_LE(o.chunk_box.x, side);
    EXPECT_LE(o.chunk_box.z, side);
    EXPECT_LE(o.chunk_box.y, WorldBounds::kHeight / 16);
}

TEST(HostileSave, FarPlayerPositionsStartThePlayerAtTheStart) {
    TempDir dir("hostile-pos");
    const std::string positions[] = {
        R"({"x":2147483520.0,"y":60.0,"z":0.0})",   R"({"x":0.0,"y":60.0,"z":-2147483520.0})",
        R"({"x":5.0,"y":-2147483520.0,"z":5.0})",  R"({"x":5.0,"y":2147483520.0,"z":5.0})",
        R"({"x":-3e+38,"y":60.0,"z":3e+38})",       R"({"x":null,"y":60.0,"z":7.0})",
        R"({"x":65536.0,"y":60.0,"z":0.0})",
    };
    for (const std::string& pos : positions) {
        SCOPED_TRACE(pos);
        const Outcome o = Continue(dir, 1, Blocks(pos));
        const auto& p = o.report.at("player_position");
        // The start position is (0, 100, 0); the player has fallen onto the ground since.
        EXPECT_NEAR(p.at(0).get<double>(), 0.0, 0.5);
        EXPECT_NEAR(p.at(2).get<double>(), 0.0, 0.5);
        EXPECT_EQ(o.report.at("columns_built"), 5);   // radius 1 around the start, nothing more
        ExpectSmallGrid(o, 1);
    }
}

TEST(HostileSave, FarEditsAreSkippedAndStayInTheSaveAsTheyWere) {
    TempDir dir("hostile-edits");
    // Near 2^31 on each axis (2^31 - 128, written in the serializer's own form so that the text
    // can come back byte for byte), just beyond the bounds, and placements near the player but
    // far up; each as a placement and as a removal.
    const std::string cells[] = {
        R"({"x":2.1474835e+09,"y":60.0,"z":3.0})", R"({"x":3.0,"y":60.0,"z":-2.1474835e+09})",
        R"({"x":3.0,"y":2.1474835e+09,"z":3.0})",  R"({"x":3.0,"y":-2.1474835e+09,"z":3.0})",
        R"({"x":65536.0,"y":60.0,"z":3.0})",      R"({"x":3.0,"y":512.0,"z":3.0})",
        R"({"x":3.0,"y":60.0,"z":-65536.0})",     R"({"x":-65000.0,"y":60.0,"z":65000.0})",
    };
    std::string edits;
    for (const std::string& cell : cells) {
        for (bool placed : {true, false}) edits += (edits.empty() ? "" : ",") + Edit(cell, placed);
    }
    const Outcome o = Continue(dir, 1, Blocks(R"({"x":3.0,"y":60.0,"z":3.0})", edits));
    EXPECT_EQ(o.report.at("edits"), 16);
    ExpectSmallGrid(o, 1);
    // Closing saved the world again: every edit is there as it was stored.
    EXPECT_NE(o.blocks_after.find(R"(,"ob":[)" + edits + "]}"), std::string::npos) << o.blocks_after;
}

TEST(HostileSave, StartSizeOutsideZeroToFiveReadsAsTheNearestBound) {
    TempDir dir("hostile-size");
    struct Case {
        int stored;
        int radius;    // the radius it reads as
        int columns;   // loading builds the columns within the radius (0: 1, 5: 81); the second
                       // of play after it the rest of those within one column of the player
    };
    const Case cases[] = {{100000, 5, 81}, {INT_MAX, 5, 81}, {1000, 5, 81}, {-7, 0, 5}, {INT_MIN, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const Outcome o = Continue(dir, c.stored, "");
        EXPECT_EQ(o.report.at("columns_built"), c.columns);
        ExpectSmallGrid(o, c.radius);
        // The stored value is left as it was.
        EXPECT_EQ(SettingsStore::Open(dir / "save")->GetInt("StartSize"), c.stored);
    }
}

}  // namespace
