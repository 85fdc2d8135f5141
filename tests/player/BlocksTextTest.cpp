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
    EXPECT_EQ(out, Reference(Vector3(nan, 0, 0), {}, {}, {}, {}));
}

TEST(BlocksText, MatchesTheSerializerOnRandomEditLists) {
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

}  // namespace
