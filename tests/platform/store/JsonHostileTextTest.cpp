// JsonHostileTextTest.cpp -- stored texts that are damaged or hostile are refused with a message, never a crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/JsonUtility.h"
#include "tests/platform/store/GameRecords.h"

using namespace game_records;

namespace {

// Feeds damaged, oversized and too deeply nested texts to JsonUtility's readers and checks that
// each comes back as a failed result with a printable message while the target keeps what it held.
// A table of cases drives most refusals through one loop. Separate tests cover the accepted
// nesting limit, the proper prefixes of a stored text, and Parse with a generic tree as its
// target. The string builders keep depths and byte positions simple enough to work out by hand.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// `depth` nested arrays as the value of an unknown member: depth + 1 levels in all.
std::string NestedInMember(int depth) { return R"({"u":)" + Repeat("[", depth) + Repeat("]", depth) + "}"; }

// Accepts only bytes 0x20 to 0x7e, so a message that echoed a raw 0xFF, a NUL or a line break from
// the input would fail, and so would an empty one.
bool IsPrintableLine(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c >= 0x7f) return false;
    return !s.empty();
}

const std::string kBlocks =
    R"({"player_pos":{"x":3.5,"y":52.0,"z":-7.25},"ob":[{"name_block":"Dirt","block_pos":{"x":3.0,"y":51.0,"z":-5.0},"set_destroy":false,"direction":1},{"name_block":"Stone","block_pos":{"x":3.0,"y":52.0,"z":-5.0},"set_destroy":true,"direction":-1}]})";

struct HostileCase {
    const char* what;
    std::string text;
    const char* error;  // a part of the message
};

std::vector<HostileCase> HostileCases() {
    // Byte positions count from 1. In the "one level too deep" case the object is level 1 and its
    // five bytes {"u": come first, so the 64th bracket is level 65 and byte 5 + 64 = 69. The NUL
    // case passes its length of 10, as a plain literal would end at the NUL.
    return {
        {"100 000 nested arrays", Repeat("[", 100000) + Repeat("]", 100000), "nesting deeper than 64 levels"},
        {"100 000 nested objects, unclosed", Repeat(R"({"a":)", 100000), "nesting deeper than 64 levels"},
        {"one level too deep", NestedInMember(64), "nesting deeper than 64 levels at byte 69"},
        {"1e400", R"({"player_pos":{"x":1e400}})", "not a finite single-precision number"},
        {"-1e400", R"({"player_pos":{"x":-1e400}})", "not a finite single-precision number"},
        {"beyond float range", R"({"player_pos":{"x":3.5e38}})", "not a finite single-precision number"},
        {"NaN", R"({"player_pos":{"x":NaN}})", "invalid literal"},
        {"Infinity", R"({"player_pos":{"x":Infinity}})", "invalid literal"},
        {"-Infinity", R"({"player_pos":{"x":-Infinity}})", "invalid number"},
        {"byte 0xFF in a string", "{\"ob\":[{\"name_block\":\"St\xffne\"}]}", "ill-formed UTF-8"},
        {"overlong encoding", "{\"ob\":[{\"name_block\":\"\xc0\xaf\"}]}", "ill-formed UTF-8"},
        {"cut multi-byte character", "{\"ob\":[{\"name_block\":\"\xe2\x82\"}]}", "ill-formed UTF-8"},
        {"encoded surrogate", "{\"ob\":[{\"name_block\":\"\xed\xa0\x80\"}]}", "ill-formed UTF-8"},
        {"lone surrogate escape", R"({"ob":[{"name_block":"\ud800"}]})", "surrogate"},
        {"non-UTF-8 byte outside strings", "{\"ob\":[]\xff}", "invalid JSON"},
        {"empty", "", "empty text"},
        {"white space only", "  \n\t", "unexpected end of input"},
        {"trailing garbage", kBlocks + "x", "invalid JSON"},
        {"NUL inside", std::string("{\"ob\":[]\0}", 10), "invalid JSON"},
        {"two texts", "{}{}", "invalid JSON"},
    };
}

TEST(JsonHostileText, RefusesEachWithAClearMessageAndLeavesTheRecord) {
    for (const auto& c : HostileCases()) {
        SCOPED_TRACE(c.what);
        MyBlocks b;
        // Values unlike the defaults, so that both a reset and a partial read would show in the
        // last check.
        b.player_pos = Vector3(1, 2, 3);
        const JsonReadResult r = JsonUtility::FromJson(c.text, b);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_TRUE(IsPrintableLine(r.error)) << r.error;
        EXPECT_EQ(b.player_pos, Vector3(1, 2, 3));
    }
}

TEST(JsonHostileText, AcceptsNestingUpToTheLimit) {
    MyBlocks b;
    EXPECT_TRUE(JsonUtility::FromJson(NestedInMember(63), b).ok);  // 64 levels
    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const std::string deep_name = Repeat("[{", 200);
    // The name starts with an escaped quote. A depth count that took it for the end of the string
    // would see the 400 brackets after it as nesting.
    const std::string text = R"({"ob":[{"name_block":"\")" + deep_name + R"("}]})";
    const JsonReadResult r = JsonUtility::FromJson(text, b);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(b.ob.size(), 1u);
    EXPECT_EQ(b.ob[0].name_block, "\"" + deep_name);
}

TEST(JsonHostileText, RefusesEveryTruncationOfAStoredText) {
    // Each proper prefix of a stored record is an incomplete text.
    for (size_t n = 0; n < kBlocks.size(); ++n) {
        // A new record for each prefix, so an element found in ob can only come from this read.
        MyBlocks b;
        const JsonReadResult r = JsonUtility::FromJson(kBlocks.substr(0, n), b);
        ASSERT_FALSE(r.ok) << n;
        ASSERT_TRUE(IsPrintableLine(r.error)) << n << ": " << r.error;
        ASSERT_TRUE(b.ob.empty()) << n;
    }
    MyBlocks b;
    EXPECT_TRUE(JsonUtility::FromJson(kBlocks, b).ok);
}

TEST(JsonHostileText, ParseRefusesDeepTextsBeforeBuildingATree) {
    JsonValue tree = JsonValue::object();
    tree["kept"] = 1;
    const JsonReadResult r = JsonUtility::Parse(Repeat("{\"a\":[", 50000), tree);
    EXPECT_FALSE(r.ok);
    // Each repeat is six bytes and two levels, so 32 repeats reach level 64 in 192 bytes and the
    // next brace, byte 193, is refused.
    EXPECT_EQ(r.error, "nesting deeper than 64 levels at byte 193");
    EXPECT_EQ(tree.dump(), R"({"kept":1})");
}

}  // namespace
