// BlocksTextTest.cpp -- the edit list's direct writer against the JSON serializer it stands in for.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "player/BlocksText.h"
#include "player/MyBlocks.h"
#include "platform/store/JsonUtility.h"

namespace {

// The serializer's text of the same record: what the stored format is.
std::string Reference(const Vector3& pos, const std::vector<std::string>& names, const std::vector<Vector3>& cells,
                      const std::vector<bool>& placed, const std::vector<int32_t>& dirs) {
    // Built from the same lists as the writer under test, so the tests hold no hand-written text.
    // The loop runs over `names` and indexes the other three lists unchecked, so each of them must
    // be at least as long.
    MyBlocks mb;
    mb.player_pos = pos;
    for (size_t k = 0; k < names.size(); ++k) mb.ob.push_back({names[k], cells[k], placed[k], dirs[k]});
    return JsonUtility::ToJson(mb);
}

TEST(BlocksText, WritesWhatTheSerializerWritesForEveryKindOfValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Floats in each of the serializer's forms (whole, fraction, exponent, tiny, negative zero,
    // null), names that need escaping or are not UTF-8, and every direction value.
    const std::vector<std::string> names = {"Dirt", "Dirt", "Sto\"ne\\", "", "caf\xc3\xa9", "bad\xff", "tab\t"};
    // Seven cells, one for each name, flag and direction. 1.5e-40f is subnormal, and 3e38f lies
    // just under the largest float. 8388608.5f cannot be held: floats are 1 apart from 2^23 on, so
    // it is stored as 8388608.
    const std::vector<Vector3> cells = {{3, 51, -5},          {0.1f, -0.0f, 1e-7f},   {2147483648.0f, 1e6f, -123456.78f},
                                        {nan, inf, -inf},     {65535, 511, -65535}, {1.5e-40f, 3e38f, 7},
                                        {16777216, 8388608.5f, -1}};
    const std::vector<bool> placed = {false, true, true, false, true, false, true};
    const std::vector<int32_t> dirs = {1, -1, 2, -2, -10, 0, std::numeric_limits<int32_t>::min()};
    const Vector3 pos(3.5f, 52.0f, -7.25f);
    std::string out;
    BlocksText::Write(out, pos, names, cells, placed, dirs);
    EXPECT_EQ(out, Reference(pos, names, cells, placed, dirs));
    // Replaces what `out` held.
    BlocksText::Write(out, Vector3(nan, 0, 0), {}, {}, {}, {});
    // The same `out` still holds the seven-record text, so any of it left behind would show here.
    // This also covers the empty list and a position that is not finite.
    EXPECT_EQ(out, Reference(Vector3(nan, 0, 0), {}, {}, {}, {}));
}

TEST(BlocksText, MatchesTheSerializerOnRandomEditLists) {
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-70000.0f, 70000.0f);
    std::uniform_int_distribution<int> whole(-70000, 70000), dir(-3, 4), pick(0, 2);
    const char* kNames[] = {"Dirt", "Stone", "Leaves"};
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> names;
        std::vector<Vector3> cells;
        std::vector<bool> placed;
        std::vector<int32_t> dirs;
        for (int k = 0; k < 200; ++k) {
            names.push_back(kNames[pick(rng)]);
            // Odd entries get fractional coordinates and even ones whole numbers. The mask brings
            // y into 0..511 for negative draws too: -1 & 511 is 511.
            cells.push_back(k % 2 ? Vector3(coord(rng), coord(rng), coord(rng))
                                  : Vector3(static_cast<float>(whole(rng)), static_cast<float>(whole(rng) & 511),
                                            static_cast<float>(whole(rng))));
            placed.push_back(pick(rng) == 0);
            dirs.push_back(dir(rng));
        }
        const Vector3 pos(coord(rng), coord(rng), coord(rng));
        std::string out;
        BlocksText::Write(out, pos, names, cells, placed, dirs);
        ASSERT_EQ(out, Reference(pos, names, cells, placed, dirs)) << "round " << round;
    }
}

// Saves of a list that grows (from empty, by one, by many), then of a shorter, different list,
// then of a different list of the same length after Clear: each text is the serializer's.
TEST(BlocksText, GrownWritesMatchTheSerializerAsTheListGrowsOrIsReplaced) {
    struct Lists {
        std::vector<std::string> names;
        std::vector<Vector3> cells;
        std::vector<bool> placed;
        std::vector<int32_t> dirs;
    };
    // The same seed and length give the same lists, and different seeds give unrelated ones.
    auto make = [](uint32_t seed, size_t n) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> whole(-70000, 70000), dir(-3, 4), pick(0, 3);
        const char* kNames[] = {"Dirt", "Stone", "Sto\"ne", "Leaves"};
        Lists l;
        for (size_t k = 0; k < n; ++k) {
            l.names.push_back(kNames[pick(rng)]);
            l.cells.push_back(Vector3(static_cast<float>(whole(rng)), static_cast<float>(whole(rng) & 511), 0.5f));
            l.placed.push_back(pick(rng) < 2);
            l.dirs.push_back(dir(rng));
        }
        return l;
    };
    // Copies the first n entries of each list; n must not exceed their length. Two prefixes of one
    // list agree up to the shorter length, which is what makes the steps on `grown` a growing
    // list.
    auto prefix = [](const Lists& l, size_t n) {
        return Lists{{l.names.begin(), l.names.begin() + static_cast<long>(n)},
                     {l.cells.begin(), l.cells.begin() + static_cast<long>(n)},
                     {l.placed.begin(), l.placed.begin() + static_cast<long>(n)},
                     {l.dirs.begin(), l.dirs.begin() + static_cast<long>(n)}};
    };
    const Lists grown = make(3, 300), other = make(4, 40), third = make(5, 40);
    // Steps 2 and 6 repeat the list before them unchanged, step 4 adds 298 entries at once, and
    // step 5 drops from 300 to 40 without Clear. Only step 7 swaps the content at an equal length,
    // and only it clears first.
    struct Step {
        const Lists* lists;
        size_t length;
        bool clearFirst;
    } steps[] = {{&grown, 0, false},  {&grown, 1, false},  {&grown, 1, false}, {&grown, 2, false},
                 {&grown, 300, false}, {&other, 40, false}, {&other, 40, false}, {&third, 40, true}};
    // One object serves all the steps, so whatever it keeps from one write is carried into the
    // next. A new one per step would test first writes only.
    BlocksText text;
    std::string out = "left over";
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Lists l = prefix(*steps[i].lists, steps[i].length);
        if (steps[i].clearFirst) text.Clear();
        // The position differs at every step, so even a repeated list must yield a new text.
        const Vector3 pos(static_cast<float>(i), 50.0f, -1.5f);
        text.WriteGrown(out, pos, l.names, l.cells, l.placed, l.dirs);
        ASSERT_EQ(out, Reference(pos, l.names, l.cells, l.placed, l.dirs)) << "step " << i;
    }
}

}  // namespace
