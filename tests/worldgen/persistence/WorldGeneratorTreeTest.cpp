// WorldGeneratorTreeTest.cpp -- tree decisions on hand-made columns, the "Trees" record and its reloading.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "creatures/UnreadableSave.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "tests/platform/store/LogCapture.h"
#include "tests/worldgen/persistence/PersistWorld.h"
#include "world/Map.h"
#include "world/BlockSet.h"
#include "worldgen/TreeDraw.h"
#include "worldgen/WorldGenerator.h"

namespace {

// Checks how a column comes to have a tree or not, and how that decision survives a save and a new
// world. The tests lay the ground by hand, seed Random so that the chance draw falls on a chosen
// side of 0.2, call DecideTree directly, and then read the generator's lists and the map.
// Save_trees turns the lists into the "Trees" setting, and a PersistWorld made later over the same
// ScopedSettings has them again as soon as it is constructed. Worlds that share a record therefore
// live in blocks inside one settings scope.
const std::string kExample =
    R"({"trees":[{"coord_tree":{"x":40.0,"y":55.0,"z":-8.0},"cx_cz_pos":{"x":2.0,"y":-1.0}}],"not_trees":[{"cx_cz_not":{"x":0.0,"y":0.0}}]})";

// A seed whose first draw, the decision's chance draw, `wanted` accepts; searched in a fixed
// order, so every run finds the same seed.
uint64_t SeedWhereChance(const std::function<bool(float)>& wanted) {
    // The search has no upper limit, so a condition that accepts no draw would loop forever. It
    // also leaves its own draw consumed, which is why callers pass the result to InitState again.
    for (uint64_t seed = 1;; ++seed) {
        Random::InitState(seed);
        if (wanted(Random::value())) return seed;
    }
}
// The two conditions split the range with no gap: a draw of exactly 0.2 is refused.
const std::function<bool(float)> kPlants = [](float r) { return r < 0.2f; };
const std::function<bool(float)> kRefuses = [](float r) { return r >= 0.2f; };

// Column (0, 0) holds a single block at its centre (8, top, 8).
void TopColumn(PersistWorld& w, const std::string& block, int top) {
    // As the column holds nothing else, this block is its top and the foot lies one above: top 55
    // gives foot 56.
    w.map->SetBlock(w.Get(block), 8, top, 8);
}

// Compares the name only, so it holds for whichever kind of wood a tree was given; KindAt tells
// the kinds apart.
bool HasWoodAt(PersistWorld& w, int x, int y, int z) { return w.NameAt(Vector3i(x, y, z)) == "Wood"; }

// A refusal is itself a recorded decision, whereas sand, grass and water tops leave all three
// lists empty even with a lucky draw. The height limit applies to the foot: a top at 50 gives foot
// 51 and a tree, a top at 49 gives foot 50 and a refusal despite the lucky draw.
TEST(WorldGeneratorTrees, DecidesEachColumnFromItsTopBlockAndHeight) {
    enum Outcome { Tree, NoTree, Nothing };
    struct Case {
        const char* what;
        const char* top;
        int y;   // of the top block; the foot is one above
        bool chance_below_0_2;
        Outcome outcome;
    } cases[] = {
        {"dirt, lucky draw", "Dirt", 55, true, Tree},
        {"dirt, unlucky draw", "Dirt", 55, false, NoTree},
        {"foot at 51, the lowest allowed", "Dirt", 50, true, Tree},
        {"foot at 50, below the limit", "Dirt", 49, true, NoTree},
        {"sand top", "Sand", 55, true, Nothing},
        {"grass top", "Grass", 55, true, Nothing},
        {"water top", "Water", 50, true, Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own store and world, since they all use column (0, 0) and an earlier
        // decision would settle the later ones.
        ScopedSettings settings;
        PersistWorld w;
        TopColumn(w, c.top, c.y);
        // Seeded last, so that nothing done while setting up the world can use up the draw meant
        // for the decision.
        Random::InitState(SeedWhereChance(c.chance_below_0_2 ? kPlants : kRefuses));
        w.generator->DecideTree(0, 0);
        const WorldGenerator& g = *w.generator;
        // The foot and the column are expected here for each outcome, including those that record
        // nothing.
        EXPECT_EQ(g.x_y_z_, Vector3(8, static_cast<float>(c.y + 1), 8));
        EXPECT_EQ(g.cx_cz_, Vector2(0, 0));
        switch (c.outcome) {
            case Tree:
                ASSERT_EQ(g.list_trees.size(), 1u);
                EXPECT_EQ(g.list_trees[0], Vector3(8, static_cast<float>(c.y + 1), 8));
                EXPECT_EQ(g.list_cx_cz, std::vector<Vector2>{Vector2(0, 0)});
                EXPECT_TRUE(g.list_cx_cz_not_tree.empty());
                EXPECT_TRUE(HasWoodAt(w, 8, c.y + 1, 8));
                EXPECT_TRUE(HasWoodAt(w, 8, c.y + 8, 8));   // trunk of 8 cells
                break;
            case NoTree:
                EXPECT_TRUE(g.list_trees.empty());
                EXPECT_EQ(g.list_cx_cz_not_tree, std::vector<Vector2>{Vector2(0, 0)});
                EXPECT_FALSE(HasWoodAt(w, 8, c.y + 1, 8));
                break;
            case Nothing:
                EXPECT_TRUE(g.list_trees.empty());
                EXPECT_TRUE(g.list_cx_cz.empty());
                EXPECT_TRUE(g.list_cx_cz_not_tree.empty());
                EXPECT_FALSE(HasWoodAt(w, 8, c.y + 1, 8));
                break;
        }
    }
}

// The ground stays the same dirt between the two calls and the second draw would plant, so only
// the recorded refusal can keep the tree away.
TEST(WorldGeneratorTrees, DecidedColumnIsNotDrawnForAgain) {
    ScopedSettings settings;
    PersistWorld w;
    TopColumn(w, "Dirt", 55);
    Random::InitState(SeedWhereChance(kRefuses));
    w.generator->DecideTree(0, 0);
    ASSERT_EQ(w.generator->list_cx_cz_not_tree.size(), 1u);
    // However lucky the next draw, a refused column stays without tree and is not recorded twice.
    Random::InitState(SeedWhereChance(kPlants));
    w.generator->DecideTree(0, 0);
    EXPECT_TRUE(w.generator->list_trees.empty());
    EXPECT_EQ(w.generator->list_cx_cz_not_tree.size(), 1u);
    EXPECT_FALSE(HasWoodAt(w, 8, 56, 8));
}

// Both keys are written even when no column has been decided, and trees_string holds the same text
// as the setting.
TEST(WorldGeneratorTrees, EmptyRecordIsWrittenAsTwoEmptyLists) {
    ScopedSettings settings;
    PersistWorld w;
    w.generator->Save_trees();
    EXPECT_EQ(Settings::GetString("Trees"), R"({"trees":[],"not_trees":[]})");
    EXPECT_EQ(w.generator->trees_string, R"({"trees":[],"not_trees":[]})");
}

TEST(WorldGeneratorTrees, RecordIsWrittenByteForByte) {
    ScopedSettings settings;
    PersistWorld w;
    // list_trees and list_cx_cz run in parallel: entry i of one is the foot of the tree in the
    // column at entry i of the other. The column's z is stored as the y of a Vector2, so column
    // (2, -1) is saved with "y":-1.0.
    w.generator->list_trees = {Vector3(40, 55, -8)};
    w.generator->list_cx_cz = {Vector2(2, -1)};
    w.generator->list_cx_cz_not_tree = {Vector2(0, 0)};
    w.generator->Save_trees();
    EXPECT_EQ(Settings::GetString("Trees"), kExample);
}

TEST(WorldGeneratorTrees, ReloadedTreeGrowsAgainOnlyIntoAFreeFootCell) {
    ScopedSettings settings;
    {
        PersistWorld w;
        TopColumn(w, "Dirt", 55);
        Random::InitState(SeedWhereChance(kPlants));
        w.generator->DecideTree(0, 0);
        ASSERT_EQ(w.generator->list_trees.size(), 1u);
        w.generator->Save_trees();
    }
    {
        // The same ground again: the tree comes back without any chance draw deciding it.
        PersistWorld w;
        // The lists are back before any call to DecideTree, so the record is read while the world
        // is being built.
        ASSERT_EQ(w.generator->list_trees, std::vector<Vector3>{Vector3(8, 56, 8)});
        ASSERT_EQ(w.generator->list_cx_cz, std::vector<Vector2>{Vector2(0, 0)});
        TopColumn(w, "Dirt", 55);
        // A draw that would refuse a new tree shows that the recorded one does not depend on
        // chance.
        Random::InitState(SeedWhereChance(kRefuses));
        w.generator->DecideTree(0, 0);
        EXPECT_TRUE(HasWoodAt(w, 8, 56, 8));
        EXPECT_EQ(w.generator->list_trees.size(), 1u);   // not recorded twice
    }
    {
        // The foot cell filled by an edit: the ground now ends one higher and no tree grows.
        PersistWorld w;
        TopColumn(w, "Dirt", 55);
        // The recorded foot is still 56, but the top is now 56 as well. The checks below want the
        // stone kept and no trunk started at 57, so the tree neither overwrites the edit nor moves
        // up.
        w.map->SetBlock(w.Get("Stone"), 8, 56, 8);
        w.generator->DecideTree(0, 0);
        EXPECT_EQ(w.NameAt(Vector3i(8, 56, 8)), "Stone");
        EXPECT_FALSE(HasWoodAt(w, 8, 57, 8));
    }
}

uint64_t SeedWhereTwoDrawsPlant() {
    for (uint64_t seed = 1;; ++seed) {
        Random::InitState(seed);
        const float first = Random::value();
        // The second draw is made only when the first is accepted; that does no harm, as each try
        // seeds afresh.
        if (kPlants(first) && kPlants(Random::value())) return seed;
    }
}

// Which of the catalogue's blocks named `name` stands at `cell`: its index among them, or -1.
int KindAt(PersistWorld& w, const char* name, Vector3i cell) {
    // Several blocks can share a name, so the pointer decides which one it is. The index is
    // returned because pointers differ between worlds, while each world fills its set from the
    // same catalogue.
    const std::vector<Block*> kinds = w.set->GetBlocks(name);
    const Block* at = w.map->GetBlock(cell).block;
    for (size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k] == at) return static_cast<int>(k);
    return -1;
}

TEST(WorldGeneratorTrees, RestoredTreeHasTheWoodAndLeavesItWasPlantedWith) {
    ScopedSettings settings;
    constexpr int kColumns = 12;   // cx = 0..11 along cz = 0, each with a dirt top at y = 55
    // Trunk foot and the top crown cell (one above the 8-cell trunk) of column cx's tree.
    auto foot = [](int cx) { return Vector3i(16 * cx + 8, 56, 8); };
    // Column 2, for example, has its foot at (40, 56, 8), its trunk in 56 to 63 and this crown
    // cell at 64.
    auto crown = [](int cx) { return Vector3i(16 * cx + 8, 64, 8); };
    auto plant_all = [&](PersistWorld& w, bool first_world) {
        for (int cx = 0; cx < kColumns; ++cx) w.map->SetBlock(w.Get("Dirt"), 16 * cx + 8, 55, 8);
        // In the first world the seed search gives the same seed for each column, so all twelve
        // decisions start from the same random state. Any difference in kind must then come from
        // the column.
        for (int cx = 0; cx < kColumns; ++cx) {
            // The first world needs lucky draws (the first two, so that a tree grows whichever
            // draw decides); the second draws from elsewhere in the sequence.
            Random::InitState(first_world ? SeedWhereTwoDrawsPlant() : 1000 + cx);
            w.generator->DecideTree(cx, 0);
        }
    };
    std::vector<int> wood, leaves;
    {
        // The two worlds start from different seeds, 3 and 4, and share the settings store, so
        // matching kinds cannot come from repeated draws.
        Random::InitState(3);
        PersistWorld w;
        plant_all(w, true);
        ASSERT_EQ(w.generator->list_trees.size(), static_cast<size_t>(kColumns));
        for (int cx = 0; cx < kColumns; ++cx) {
            wood.push_back(KindAt(w, "Wood", foot(cx)));
            leaves.push_back(KindAt(w, "Leaves", crown(cx)));
            // Without this check, a tree missing in both worlds would give -1 twice and pass as a
            // match.
            ASSERT_GE(wood.back(), 0) << cx;
            ASSERT_GE(leaves.back(), 0) << cx;
        }
        w.generator->Save_trees();
    }
    // The kind follows the column: twelve columns do not all share one.
    EXPECT_NE(std::count(wood.begin(), wood.end(), wood[0]), kColumns);
    {
        Random::InitState(4);
        PersistWorld w;
        plant_all(w, false);
        for (int cx = 0; cx < kColumns; ++cx) {
            EXPECT_EQ(KindAt(w, "Wood", foot(cx)), wood[static_cast<size_t>(cx)]) << "column " << cx;
            EXPECT_EQ(KindAt(w, "Leaves", crown(cx)), leaves[static_cast<size_t>(cx)]) << "column " << cx;
        }
    }
}

TEST(TreeDraw, EveryGeneratorIsDrawnAndTheDrawFollowsTheSeeds) {
    const uint64_t seed = TreeSeed(12.5f, -40.25f, 17);
    EXPECT_EQ(seed, TreeSeed(12.5f, -40.25f, 17));
    int counts[3] = {0, 0, 0};
    int moved = 0;
    const uint64_t other = TreeSeed(12.5f, -40.25f, 18);
    for (int cx = -30; cx < 30; ++cx)
        for (int cz = -30; cz < 30; ++cz) {
            // The columns run from -30 to 29 on both axes, so the index must also stay within 0 to
            // 2 for negative coordinates.
            const int i = DrawTreeGenerator(seed, cx, cz, 3);
            ASSERT_GE(i, 0);
            ASSERT_LT(i, 3);
            ++counts[i];
            moved += DrawTreeGenerator(other, cx, cz, 3) != i ? 1 : 0;
        }
    // 3600 columns: about 1200 each, and another world puts about two thirds elsewhere.
    for (int c : counts) EXPECT_NEAR(c, 1200, 120);
    // Two unrelated draws among three agree one time in three, which leaves 3600 * 2/3 = 2400
    // columns that change.
    EXPECT_NEAR(moved, 2400, 150);
    EXPECT_EQ(DrawTreeGenerator(seed, 4, 5, 1), 0);
    // With a count of 0 the answer is still 0, so the index alone does not tell that a generator
    // exists.
    EXPECT_EQ(DrawTreeGenerator(seed, 4, 5, 0), 0);   // a catalogue without trees
}

TEST(WorldGeneratorTrees, UnreadableRecordIsKeptAsideAndTheWorldGoesOnWithoutTrees) {
    ScopedSettings settings;
    (void)UnreadableSave::TakeNotice();
    // The first 50 characters end inside a number, at "z":-8. with all brackets still open, so the
    // text cannot be parsed.
    const std::string broken = kExample.substr(0, 50);
    Settings::SetString("Trees", broken);
    // Must exist before the world, since the record is read and the complaint logged during
    // construction.
    LogCapture log;
    PersistWorld w;
    EXPECT_EQ(Settings::GetString("Trees.unreadable"), broken);
    int lines_about_trees = 0;
    // Adds one for each line that mentions the key, however often it does, so the test asks for a
    // single report.
    for (const std::string& line : log.lines) lines_about_trees += line.find("\"Trees\"") != std::string::npos;
    EXPECT_EQ(lines_about_trees, 1);
    EXPECT_TRUE(w.generator->list_trees.empty());
    EXPECT_TRUE(w.generator->list_cx_cz_not_tree.empty());
    EXPECT_NE(UnreadableSave::TakeNotice().find("\"Trees\""), std::string::npos);
    // Saving replaces the broken text under "Trees" but must leave the copy kept aside untouched.
    w.generator->Save_trees();
    EXPECT_EQ(Settings::GetString("Trees"), R"({"trees":[],"not_trees":[]})");
    EXPECT_EQ(Settings::GetString("Trees.unreadable"), broken);
}

// A null in either half drops the whole entry: the first tree has a bad foot, the second a good
// foot but a bad column. Keeping the good half would put the parallel lists out of step.
TEST(WorldGeneratorTrees, EntriesWithPositionsThatAreNotFiniteAreDropped) {
    ScopedSettings settings;
    Settings::SetString(
        "Trees",
        R"({"trees":[{"coord_tree":{"x":null,"y":55.0,"z":8.0},"cx_cz_pos":{"x":0.0,"y":0.0}},)"
        R"({"coord_tree":{"x":24.0,"y":60.0,"z":8.0},"cx_cz_pos":{"x":1.0,"y":null}},)"
        R"({"coord_tree":{"x":40.0,"y":55.0,"z":-8.0},"cx_cz_pos":{"x":2.0,"y":-1.0}}],)"
        R"("not_trees":[{"cx_cz_not":{"x":null,"y":0.0}},{"cx_cz_not":{"x":0.0,"y":0.0}}]})");
    PersistWorld w;
    EXPECT_EQ(w.generator->list_trees, std::vector<Vector3>{Vector3(40, 55, -8)});
    EXPECT_EQ(w.generator->list_cx_cz, std::vector<Vector2>{Vector2(2, -1)});
    EXPECT_EQ(w.generator->list_cx_cz_not_tree, std::vector<Vector2>{Vector2(0, 0)});
    // The text as a whole could be read, so dropping single entries does not count as an
    // unreadable record.
    EXPECT_FALSE(Settings::HasKey("Trees.unreadable"));
    w.generator->Save_trees();
    EXPECT_EQ(Settings::GetString("Trees"), kExample);
}

}  // namespace
