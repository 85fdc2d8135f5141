// JsonUtilityTest.cpp -- records written byte for byte as the game stores them, and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/store/JsonUtility.h"
#include "tests/platform/store/GameRecords.h"

using namespace game_records;

namespace {

// Compares the text JsonUtility writes for whole records with the exact stored form, then reads
// that text back and checks the fields. Most round trips also write the record they read once
// more, so a field lost in reading shows up as a difference in the text. Further tests cover float
// formatting, defaults for missing fields, nested lists, values JSON cannot hold, and the path
// named in an error. Small local records stand beside the shared game records where a test needs
// particular field types or defaults.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Goes through SameBits, so 0.0 and -0.0 count as different, which == on floats would not notice.
void ExpectSameVector(Vector3 a, Vector3 b) {
    EXPECT_TRUE(SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

TEST(JsonUtility, WritesTheTreeRecordAsStored) {
    MyTrees t;
    t.trees.push_back({Vector3(40, 55, -8), Vector2(2, -1)});
    t.not_trees.push_back({Vector2(0, 0)});
    const std::string text =
        R"({"trees":[{"coord_tree":{"x":40.0,"y":55.0,"z":-8.0},"cx_cz_pos":{"x":2.0,"y":-1.0}}],"not_trees":[{"cx_cz_not":{"x":0.0,"y":0.0}}]})";
    EXPECT_EQ(JsonUtility::ToJson(t), text);

    MyTrees back;
    ASSERT_TRUE(JsonUtility::FromJson(text, back));
    ASSERT_EQ(back.trees.size(), 1u);
    ExpectSameVector(back.trees[0].coord_tree, Vector3(40, 55, -8));
    EXPECT_EQ(back.trees[0].cx_cz_pos.x, 2.0f);
    EXPECT_EQ(back.trees[0].cx_cz_pos.y, -1.0f);
    ASSERT_EQ(back.not_trees.size(), 1u);
    // Writing the record again covers the fields that have no check of their own, such as
    // cx_cz_not here.
    EXPECT_EQ(JsonUtility::ToJson(back), text);

    // Empty lists are written as [] and their members are not left out.
    EXPECT_EQ(JsonUtility::ToJson(MyTrees{}), R"({"trees":[],"not_trees":[]})");
}

TEST(JsonUtility, WritesTheBlockRecordAsStored) {
    MyBlocks b;
    b.player_pos = Vector3(3.5f, 52.0f, -7.25f);
    b.ob.push_back({"Dirt", Vector3(3, 51, -5), false, 1});
    b.ob.push_back({"Stone", Vector3(3, 52, -5), true, -1});
    const std::string text =
        R"({"player_pos":{"x":3.5,"y":52.0,"z":-7.25},"ob":[{"name_block":"Dirt","block_pos":{"x":3.0,"y":51.0,"z":-5.0},"set_destroy":false,"direction":1},{"name_block":"Stone","block_pos":{"x":3.0,"y":52.0,"z":-5.0},"set_destroy":true,"direction":-1}]})";
    EXPECT_EQ(JsonUtility::ToJson(b), text);

    MyBlocks back;
    ASSERT_TRUE(JsonUtility::FromJson(text, back));
    ExpectSameVector(back.player_pos, b.player_pos);
    ASSERT_EQ(back.ob.size(), 2u);
    EXPECT_EQ(back.ob[1].name_block, "Stone");
    ExpectSameVector(back.ob[1].block_pos, Vector3(3, 52, -5));
    EXPECT_TRUE(back.ob[1].set_destroy);
    EXPECT_EQ(back.ob[1].direction, -1);
    EXPECT_EQ(JsonUtility::ToJson(back), text);

    // Saving with no edit ever made.
    MyBlocks none;
    // A position with no edits still gives a full record, with ob present as an empty list.
    none.player_pos = Vector3(0, 100, 0);
    EXPECT_EQ(JsonUtility::ToJson(none), R"({"player_pos":{"x":0.0,"y":100.0,"z":0.0},"ob":[]})");
}

TEST(JsonUtility, WritesTheFreshGameRecordsAsStored) {
    const char* species[] = {"Bat", "Bee", "Bulb", "Charm", "Eve", "Gloomer", "Whisp", "Rat", "Waterboy"};
    MobletsInfo stats;
    std::string stats_text = R"({"object1":[)";
    for (int i = 0; i < 9; ++i) {
        stats.object1.push_back({species[i], MobletStats{false, 1, 1, 1}});
        // The separator goes before each entry but the first, so no comma is left before the
        // closing bracket.
        stats_text += std::string(i ? "," : "") + R"({"name":")" + species[i] +
                      R"(","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}})";
    }
    stats_text += "]}";
    EXPECT_EQ(JsonUtility::ToJson(stats), stats_text);

    InventarInfo roster;
    // Ten slots are made with their defaults and only the first nine are then filled, so the last
    // one is written with is_alive false.
    roster.object1.resize(10);
    for (int i = 0; i < 9; ++i) roster.object1[i] = {"", true};  // slot 9 keeps its defaults
    std::string roster_text = R"({"now_inv_count":0,"object1":[)";
    // These nine entries each end in a comma, which is right only because the tenth entry is
    // appended after them.
    for (int i = 0; i < 9; ++i) roster_text += R"({"name":"","is_alive":true},)";
    roster_text += R"({"name":"","is_alive":false}]})";
    EXPECT_EQ(JsonUtility::ToJson(roster), roster_text);

    MobletsInfo stats_back;
    ASSERT_TRUE(JsonUtility::FromJson(stats_text, stats_back));
    ASSERT_EQ(stats_back.object1.size(), 9u);
    EXPECT_EQ(stats_back.object1[8].name, "Waterboy");
    EXPECT_EQ(stats_back.object1[8].stats.speed, 1);
    EXPECT_EQ(JsonUtility::ToJson(stats_back), stats_text);

    InventarInfo roster_back;
    ASSERT_TRUE(JsonUtility::FromJson(roster_text, roster_back));
    ASSERT_EQ(roster_back.object1.size(), 10u);
    EXPECT_TRUE(roster_back.object1[8].is_alive);
    EXPECT_FALSE(roster_back.object1[9].is_alive);
    EXPECT_EQ(JsonUtility::ToJson(roster_back), roster_text);
}

// A record with a single float, so the expected text is just the number between {"f": and the
// closing brace.
struct Scalar {
    float f = 0.0f;
};
JSON_RECORD(Scalar, f)

TEST(JsonUtility, WritesFloatsInTheirShortestRoundTripForm) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},           // not 0.10000000149011612, the float's double expansion
        {1.0f, "1.0"},           // whole numbers keep ".0"
        {-8.0f, "-8.0"},
        {3.5f, "3.5"},
        {-7.25f, "-7.25"},
        {0.3f, "0.3"},
        {100000.0f, "100000.0"},
        {-0.0f, "-0.0"},
        {1e-5f, "1e-05"},
        {16777216.0f, "1.6777216e+07"},  // 2^24, beyond the plain range: exponent form
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"f":)") + c.text + "}";
        EXPECT_EQ(JsonUtility::ToJson(Scalar{c.value}), text);
        // No case uses 123, so a read that succeeded without setting the field would be caught
        // below.
        Scalar back{123.0f};
        ASSERT_TRUE(JsonUtility::FromJson(text, back)) << text;
        // The bit comparison is what makes the -0.0 case count: with == a lost sign would pass.
        EXPECT_TRUE(SameBits(back.f, c.value)) << text;
    }
}

TEST(JsonUtility, EveryFiniteFloatReadsBackBitForBit) {
    // The seed is fixed and the standard defines this generator's sequence, so a failing value
    // turns up again on each run.
    std::mt19937 rng(1234);  // random bit patterns cover every exponent and mantissa shape
    int tested = 0;
    while (tested < 20000) {
        const std::uint32_t bits = rng();
        float f;
        // Copies the 32 random bits into the float unchanged; a cast would convert the integer's
        // value and give only whole, non-negative numbers.
        std::memcpy(&f, &bits, sizeof f);
        // Patterns with all exponent bits set are infinities or NaNs, one in 256 on average. They
        // are skipped before counting, so 20000 finite values are really tested.
        if (!std::isfinite(f)) continue;
        ++tested;
        Scalar back;
        const std::string text = JsonUtility::ToJson(Scalar{f});
        ASSERT_TRUE(JsonUtility::FromJson(text, back)) << text;
        ASSERT_TRUE(SameBits(back.f, f)) << text;
    }
}

// The defaults are mostly unlike the zero values of their types, so a missing field that was
// cleared can be told from one that kept its default.
struct Tuned {
    int speed = 1;
    float range = 2.5f;
    bool on = true;
    std::string label = "none";
    // Braces make this one element with the value 7; parentheses would mean seven zeros.
    std::vector<int> list{7};
    // These values replace MobletStats' own zero defaults whenever a Tuned is made, which the
    // partly filled stats object in the test relies on.
    MobletStats stats{false, 4, 5, 6};
};
JSON_RECORD(Tuned, speed, range, on, label, list, stats)

TEST(JsonUtility, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    Tuned t;
    t.speed = 99;  // the target's own values do not matter: reading starts from the defaults
    // The unknown members sit at both levels, "extra" at the top and "wings" inside stats, and
    // "extra" holds nested values that must be skipped whole.
    ASSERT_TRUE(JsonUtility::FromJson(R"({"extra":[1,{"x":[]}],"range":4.0,"stats":{"health":9,"wings":2}})", t));
    EXPECT_EQ(t.speed, 1);
    EXPECT_EQ(t.range, 4.0f);
    EXPECT_TRUE(t.on);
    EXPECT_EQ(t.label, "none");
    EXPECT_EQ(t.list, std::vector<int>{7});
    // Only health was in the text. attack and speed stay at Tuned's 4 and 6, so a nested object is
    // filled in over the enclosing record's defaults and does not start again from zeros.
    EXPECT_EQ(t.stats.attack, 4);
    EXPECT_EQ(t.stats.health, 9);
    EXPECT_EQ(t.stats.speed, 6);

    // A present array replaces the default one whole.
    ASSERT_TRUE(JsonUtility::FromJson(R"({"list":[]})", t));
    EXPECT_TRUE(t.list.empty());
}

// Covers lists of lists and lists of each scalar kind. std::vector<bool> needs its own check
// because its elements are proxies and not real bool references.
struct Grid {
    std::vector<std::vector<int>> cells;
    std::vector<bool> flags;
    std::vector<std::string> names;
    std::vector<float> values;
    std::vector<std::vector<Vector2>> paths;
};
JSON_RECORD(Grid, cells, flags, names, values, paths)

TEST(JsonUtility, WritesNestedListsAndReadsThemBack) {
    Grid g;
    g.cells = {{1, 2}, {}, {-3}};
    g.flags = {true, false};
    // The last name holds quotes and a line break, which must leave as the escapes \" and \n and
    // come back as single characters.
    g.names = {"a", "", "\"quoted\"\n"};
    g.values = {0.5f, 2.0f};
    g.paths = {{Vector2(1, 2)}, {}};
    const std::string text =
        R"({"cells":[[1,2],[],[-3]],"flags":[true,false],"names":["a","","\"quoted\"\n"],"values":[0.5,2.0],"paths":[[{"x":1.0,"y":2.0}],[]]})";
    EXPECT_EQ(JsonUtility::ToJson(g), text);
    Grid back;
    ASSERT_TRUE(JsonUtility::FromJson(text, back));
    EXPECT_EQ(back.cells, g.cells);
    EXPECT_EQ(back.flags, g.flags);
    EXPECT_EQ(back.names, g.names);
    EXPECT_EQ(back.values, g.values);
    // paths has no comparison of its own above, so this rewritten text is what checks it.
    EXPECT_EQ(JsonUtility::ToJson(back), text);
}

TEST(JsonUtility, NonFiniteFloatIsWrittenAsNullAndReadsAsTheDefault) {
    MyBlocks b;
    // JSON has no notation for NaN or infinity, so x and z are the values that cannot be written
    // as numbers, while y shows that their neighbour is unaffected.
    b.player_pos = Vector3(std::numeric_limits<float>::quiet_NaN(), 52.0f, std::numeric_limits<float>::infinity());
    b.ob.push_back({"Dirt", Vector3(1, 2, 3), true, 2});
    const std::string text = JsonUtility::ToJson(b);
    EXPECT_EQ(text,
              R"({"player_pos":{"x":null,"y":52.0,"z":null},"ob":[{"name_block":"Dirt","block_pos":{"x":1.0,"y":2.0,"z":3.0},"set_destroy":true,"direction":2}]})");
    MyBlocks back;
    ASSERT_TRUE(JsonUtility::FromJson(text, back));  // the rest of the record survives
    // The nulls for x and z read as 0, and y keeps its 52.
    ExpectSameVector(back.player_pos, Vector3(0, 52, 0));
    ASSERT_EQ(back.ob.size(), 1u);
    EXPECT_EQ(back.ob[0].direction, 2);
}

TEST(JsonUtility, WritesBytesThatAreNotUtf8AsReplacementCharacters) {
    MyBlocks b;
    // The escape ends after ff because n is not a hexadecimal digit. The byte 0xFF cannot occur in
    // UTF-8.
    b.ob.push_back({"St\xffne", Vector3(), false, 0});
    const std::string text = JsonUtility::ToJson(b);
    // The one bad byte becomes the three bytes EF BF BD, so the five-byte name is seven bytes long
    // in the text.
    EXPECT_NE(text.find("St\xEF\xBF\xBDne"), std::string::npos) << text;  // U+FFFD
    MyBlocks back;
    EXPECT_TRUE(JsonUtility::FromJson(text, back));
}

TEST(JsonUtility, ReportsFieldsOfTheWrongKindByPath) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"ob":5})", "ob: expected an array, found a number"},
        {R"({"ob":[{"block_pos":{"x":"1"}}]})", "ob[0].block_pos.x: expected a number, found a string"},
        {R"({"ob":[{},{"direction":1.5}]})", "ob[1].direction: expected a whole number, found 1.5"},
        {R"({"ob":[{"direction":2147483648}]})", "ob[0].direction: 2147483648 does not fit a 32-bit integer"},
        {R"({"ob":[{"direction":-2147483649}]})", "ob[0].direction: -2147483649 does not fit a 32-bit integer"},
        {R"({"ob":[{"set_destroy":1}]})", "ob[0].set_destroy: expected true or false, found a number"},
        {R"({"player_pos":[1,2,3]})", "player_pos: expected an object, found an array"},
        {R"([])", "expected an object, found an array"},
        {R"("text")", "expected an object, found a string"},
        {R"(null)", "expected an object, found null"},
    };
    // Indexes in the paths count from 0: in the direction 1.5 case the empty first element is
    // accepted and the error names ob[1]. When the top-level value itself has the wrong kind there
    // is no path, and the message starts at "expected".
    for (const auto& c : cases) {
        MyBlocks b;
        // This entry is in none of the texts, so finding it afterwards proves the target was not
        // cleared or partly filled.
        b.ob.push_back({"kept", Vector3(), true, 3});
        const JsonReadResult r = JsonUtility::FromJson(c.text, b);
        EXPECT_FALSE(r) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
        ASSERT_EQ(b.ob.size(), 1u) << c.text;  // a failed read leaves the record as it was
        EXPECT_EQ(b.ob[0].name_block, "kept");
    }
    MyBlocks b;
    // The two ends of the 32-bit range are accepted, each one step inside the values refused in
    // the table.
    EXPECT_TRUE(JsonUtility::FromJson(R"({"ob":[{"direction":-2147483648},{"direction":2147483647}]})", b));
    EXPECT_EQ(b.ob[0].direction, std::numeric_limits<int>::min());
    EXPECT_EQ(b.ob[1].direction, std::numeric_limits<int>::max());
}

}  // namespace
