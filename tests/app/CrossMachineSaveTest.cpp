// CrossMachineSaveTest.cpp -- a save made by the x86-64 build reads back value for value on any
// machine, and the world it describes comes back the same: terrain, edits, roster and position.
//
// The fixture, tests/app/fixtures/x86-64-save/settings.db, was made headless by the x86-64 build:
//   blockwild --headless --new-game 3 --seed 11 --autoplay 200 --save-dir SAVE
//   blockwild --headless --continue --seed 1 --input edits.txt --frames 1300 --save-dir SAVE
// (the autoplay caught an Eve, evolved it and a Whisp; the script dug twice, placed Stone and
// saved from the pause panel). Every number pinned below was read on x86-64.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "creatures/Serial.h"
#include "platform/core/Core.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "tests/app/GameRun.h"
#include "world/Block.h"
#include "world/Map.h"

namespace {

namespace fs = std::filesystem;

// A copy of the fixture, so that no run writes into the committed file.
fs::path CopyOfFixture(const TempDir& dir) {
    const fs::path save = dir.path() / "save";
    fs::create_directories(save);
    fs::copy_file(fs::path(BLOCKWILD_FIXTURE_DIR) / "x86-64-save" / SettingsStore::kFileName,
                  save / SettingsStore::kFileName);
    return save;
}

TEST(CrossMachineSave, EveryStoredValueReadsAsOnTheMachineThatWroteIt) {
    TempDir dir("cross-save-values");
    auto store = SettingsStore::Open(CopyOfFixture(dir));
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->readOnlyReason().empty()) << store->readOnlyReason();
    // World seeds, bit for bit: the terrain of every column not built yet depends on them.
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("First1")), 0x417b8cf4u);
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("First2")), 0xc128a64bu);
    struct Int { const char* key; int value; };
    const Int ints[] = {{"Perlin3D", 51}, {"StartSize", 3}, {"Coins", 179}, {"Balls", 0}, {"Egs", 0},
                        {"Energy", 0},    {"Stats", 0},     {"Gift", 0},    {"PlayerFar", 80}, {"Rate", 0}};
    for (const Int& i : ints) EXPECT_EQ(store->GetInt(i.key), i.value) << i.key;

    SettingsStore* before = Settings::Install(store.get());
    Serial serial;
    EXPECT_EQ(serial.Get_Inv_Now_Count(), 2);
    EXPECT_EQ(serial.Get_nameTikkit_inv_count(0), "Eve");
    EXPECT_EQ(serial.Get_nameTikkit_inv_count(1), "Whisp");
    EXPECT_TRUE(serial.is_ALIVE(0));
    struct Stats { const char* name; int attack, health, speed; bool evolved; };
    const Stats stats[] = {{"Eve", 7, 7, 6, true}, {"Whisp", 1, 1, 1, false}, {"Bat", 1, 1, 1, false}};
    for (const Stats& want : stats) {
        const MobletStats got = serial.GetStatsOfMobletForName(want.name);
        EXPECT_EQ(got.attack, want.attack) << want.name;
        EXPECT_EQ(got.health, want.health) << want.name;
        EXPECT_EQ(got.speed, want.speed) << want.name;
        EXPECT_EQ(got.is_Evolve, want.evolved) << want.name;
    }
    Settings::Install(before);
}

// The block names of a 48 x 48 area around the saved position, up to each column's top, as one
// FNV-1a hash: any generated cell that came out otherwise changes it.
uint64_t TerrainHash(const Map& map, int cx, int cz) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
    for (int x = cx - 24; x < cx + 24; ++x)
        for (int z = cz - 24; z < cz + 24; ++z) {
            const int top = map.GetMaxY(x, z);
            for (int y = 0; y <= top; ++y) {
                const Block* b = map.GetBlock(x, y, z).GetBlock();
                for (char c : b ? b->GetName() : std::string("-")) mix(static_cast<unsigned char>(c));
                mix(';');
            }
            mix('|');
        }
    return h;
}

TEST(CrossMachineSave, ContinuingTheSaveBuildsTheSameWorldWithItsEdits) {
    TempDir dir("cross-save-world");
    const fs::path save = CopyOfFixture(dir);
    // The device clock pinned to the stamps in the save: no energy or daily gift is due.
    std::ofstream(dir / "clock.txt") << "at 0 clock 25 5 54\n";
    uint64_t terrain = 0;
    std::string dug, placed;
    RunHooks hooks;
    hooks.beforeQuit = [&](Scene& scene) {
        Map* map = scene.FindObjectOfType<Map>();
        ASSERT_TRUE(map);
        terrain = TerrainHash(*map, 41, -23);
        const Block* a = map->GetBlock(41, 76, -22).GetBlock();
        const Block* b = map->GetBlock(41, 76, -21).GetBlock();
        dug = a ? a->GetName() : "";
        placed = b ? b->GetName() : "";
    };
    ASSERT_EQ(RunGame({"--headless", "--continue", "--seed", "3", "--save-dir", save.string(), "--input",
                       dir / "clock.txt", "--frames", "700", "--report", dir / "report.json"},
                      hooks),
              0);
    const nlohmann::json report = ReadJson(dir / "report.json");
    EXPECT_EQ(report.at("loading_frames"), 525);
    EXPECT_EQ(report.at("columns_built"), 29);
    EXPECT_EQ(report.at("edits"), 3);
    EXPECT_EQ(dug, "") << "the first edit dug the grass out";
    EXPECT_EQ(placed, "Stone") << "the third placed Stone where the second dug";
    EXPECT_EQ(terrain, 0x6a0c3b7ad8ac13f5ull);
    EXPECT_EQ(report.at("roster"), nlohmann::json({"Eve", "Whisp"}));
    EXPECT_EQ(report.at("coins"), 179);
    // Where the save put the player, who stands there on the rebuilt ground: the same floats.
    EXPECT_EQ(report.at("player_position"), nlohmann::json({40.795345306396484, 76.5, -22.97198486328125}));
    EXPECT_TRUE(report.at("player_grounded").get<bool>());
}

}  // namespace
