// EditReplayTest.cpp -- replays that revisit only what changed leave every cell as whole-list replays do.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/store/ScopedSettings.h"
#include "tests/worldgen/persistence/MapSnapshot.h"
#include "tests/worldgen/persistence/PersistWorld.h"
#include "world/Map.h"
#include "player/Builder.h"

namespace {

enum class Replays { changes, wholeList };

// A seeded script over a hand-made world (no generator): a stone floor, 800 edits on few cells
// (so that most cells have several, removals and placements mixed, an unknown type among them),
// then rounds of player moves (near, across the windows' edges, far away), "generated" columns
// (plain writes over a column and its border, told to the builder as the generator tells it,
// once in two halves with a replay between), edits by hand, and a column replay after each.
// Answers the snapshot after the load replay and after every round.
std::vector<MapSnapshot> RunScript(uint32_t seed, Replays replays) {
    ScopedSettings settings;
    PersistWorld w(false);
    Builder& b = *w.builder;
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char* const kNames[] = {"Stone", "Dirt", "Cobblestone", "Wood", "Marble"};
    w.Fill(w.Get("Stone"), Vector3i(-72, 50, -72), Vector3i(71, 50, 71));
    for (int k = 0; k < 800; ++k) {
        b.names_blocks.push_back(kNames[pick(0, 4)]);
        b.blocks_coord.push_back(Vector3(static_cast<float>(pick(-140, 139)), static_cast<float>(pick(49, 53)),
                                         static_cast<float>(pick(-140, 139))));
        b.set_destr.push_back(pick(0, 9) < 6);
        b.blocks_dir.push_back(pick(-2, 2));
    }
    b.SetSelectedBlock(w.Get("Dirt"));
    auto replay = [&](float halfX, float halfZ, bool load) {
        if (replays == Replays::wholeList)
            b.ReplayEdits(halfX, halfZ);
        else if (load)
            b.ReplayEditsOnce(halfX, halfZ);
        else
            b.ReplayChanges(halfX, halfZ);
    };
    auto generate = [&](int cx, int cz, int y0, int y1) {
        Block* ground = w.Get(pick(0, 1) == 0 ? "Stone" : "Sand");
        w.Fill(ground, Vector3i(cx * 16 - 1, y0, cz * 16 - 1), Vector3i(cx * 16 + 16, y1, cz * 16 + 16));
    };

    std::vector<MapSnapshot> out;
    replay(100.0f, 100.0f, true);
    out.push_back(TakeSnapshot(*w.map));
    Vector3 p(0.0f, 100.0f, 0.0f);
    for (int round = 0; round < 40; ++round) {
        switch (pick(0, 4)) {
            case 0:   // a walk of a few cells
                p = p + Vector3(static_cast<float>(pick(-20, 20)), 0.0f, static_cast<float>(pick(-20, 20)));
                break;
            case 1:   // far away, where no window holds any edit, and back later
                p = Vector3(static_cast<float>(pick(-400, 400)), 100.0f, static_cast<float>(pick(-400, 400)));
                break;
            case 2: {
                const int cx = pick(-9, 8), cz = pick(-9, 8);
                b.ColumnWritten(cx, cz);
                generate(cx, cz, 49, 53);
                b.ColumnWritten(cx, cz);
                break;
            }
            case 3: {   // a replay runs while the column is half written
                const int cx = pick(-9, 8), cz = pick(-9, 8);
                b.ColumnWritten(cx, cz);
                generate(cx, cz, 49, 50);
                replay(80.0f, 85.0f, false);
                generate(cx, cz, 51, 53);
                b.ColumnWritten(cx, cz);
                break;
            }
            default: {   // edits by hand, also in places the next window will not hold
                const Vector3i c(static_cast<int>(p.x) + pick(-5, 5), pick(49, 53), static_cast<int>(p.z) + pick(-5, 5));
                if (pick(0, 1) == 0)
                    b.RemoveBlock(c);
                else
                    b.PlaceBlock(c);
                p = p + Vector3(static_cast<float>(pick(-90, 90)), 0.0f, 0.0f);
                break;
            }
        }
        w.player->transform().SetPosition(p);
        replay(80.0f, 85.0f, false);
        out.push_back(TakeSnapshot(*w.map));
    }
    return out;
}

TEST(EditReplay, RevisitingOnlyWhatChangedLeavesEveryCellAsWholeListReplays) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        const std::vector<MapSnapshot> changes = RunScript(seed, Replays::changes);
        const std::vector<MapSnapshot> whole = RunScript(seed, Replays::wholeList);
        ASSERT_EQ(changes.size(), whole.size());
        for (size_t i = 0; i < whole.size(); ++i)
            ASSERT_TRUE(changes[i] == whole[i])
                << "seed " << seed << ", round " << i << ": " << SnapshotDifferences(changes[i], whole[i]);
    }
}

// The cases a replay that only looked at placements entering the window would miss.
TEST(EditReplay, CellsLeavingTheWindowAndFarEditsEndAsTheWholeListLeavesThem) {
    ScopedSettings settings;
    PersistWorld w(false);
    Builder& b = *w.builder;
    w.Fill(w.Get("Stone"), Vector3i(-5, 50, -5), Vector3i(150, 50, 5));
    auto edit = [&](const char* name, Vector3i c, bool placed) {
        b.names_blocks.push_back(name);
        b.blocks_coord.push_back(Vector3(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z)));
        b.set_destr.push_back(placed);
        b.blocks_dir.push_back(1);
    };
    // Emptied and built on again: placed while the window holds it, emptied when it leaves.
    edit("Stone", Vector3i(60, 50, 0), false);
    edit("Wood", Vector3i(60, 50, 0), true);
    // Only placed: left as it stands when the window leaves.
    edit("Wood", Vector3i(61, 51, 0), true);
    b.ReplayEditsOnce(100.0f, 100.0f);
    EXPECT_EQ(w.NameAt(Vector3i(60, 50, 0)), "Wood");
    EXPECT_EQ(w.NameAt(Vector3i(61, 51, 0)), "Wood");

    w.player->transform().SetPosition(Vector3(-30, 100, 0));   // 90 cells away: outside 80
    b.ReplayChanges(80.0f, 85.0f);
    EXPECT_EQ(w.NameAt(Vector3i(60, 50, 0)), "");
    EXPECT_EQ(w.NameAt(Vector3i(61, 51, 0)), "Wood");
    // Back within the window: built on again.
    w.player->transform().SetPosition(Vector3(0, 100, 0));
    b.ReplayChanges(80.0f, 85.0f);
    EXPECT_EQ(w.NameAt(Vector3i(60, 50, 0)), "Wood");

    // Built on by hand at a cell emptied once, far outside the last replay's window, and left
    // again before any replay: the next one, back at the start, empties it as the whole list does.
    w.player->transform().SetPosition(Vector3(140, 100, 0));
    b.SetSelectedBlock(w.Get("Dirt"));
    b.RemoveBlock(Vector3i(140, 50, 0));
    ASSERT_TRUE(b.PlaceBlock(Vector3i(140, 50, 0)));
    w.player->transform().SetPosition(Vector3(0, 100, 0));
    b.ReplayChanges(80.0f, 85.0f);
    EXPECT_EQ(w.NameAt(Vector3i(140, 50, 0)), "");
}

}  // namespace
