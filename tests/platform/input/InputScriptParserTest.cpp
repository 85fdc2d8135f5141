// InputScriptParserTest.cpp -- the text format of scripted input: good lines and bad ones.
#include <gtest/gtest.h>

#include <string>

#include "platform/input/InputScriptParser.h"
#include "platform/input/KeyCode.h"

namespace {

using A = ScriptedInputAction;

// Each row is a whole script of one line and must give no error and exactly one event. Fields a
// step does not use are expected at their neutral value (empty name, KeyCode::None, index 0, zero
// value), so something left behind in them fails the row too. The last row has tabs, runs of
// blanks and a trailing comment, none of which may reach the event.
TEST(InputScriptParser, ReadsEveryKindOfStep) {
    struct Case {
        const char* line;
        A action;
        // Names may hold blanks: in "at 0 axis Mouse X -0.25" the last word is the value, and what
        // stands between it and the action, "Mouse X", is the name.
        std::string name;
        KeyCode key;
        // The mouse button or the finger id, so 6 for "mouse 6 click"; 0 where the step has
        // neither.
        int index;
        // An axis step keeps its amount in x and leaves y at 0; look, cursor and touch use both
        // parts.
        Vector2 value;
        // Compared with EXPECT_EQ, so the parser has to arrive at the very float of the literal,
        // also for times such as 2.1 that a float cannot hold exactly.
        float at;
    };
    // A key can be given by name without regard to case ("escape") or by its decimal code: "key
    // 47" gives KeyCode::Slash.
    const Case cases[] = {
        {"at 1.50 axis Horizontal 1", A::Axis, "Horizontal", KeyCode::None, 0, {1, 0}, 1.5f},
        {"at 0 axis Mouse X -0.25", A::Axis, "Mouse X", KeyCode::None, 0, {-0.25f, 0}, 0.0f},
        {"at 2.0 press Jump", A::Press, "Jump", KeyCode::None, 0, {}, 2.0f},
        {"at 2.1 release Jump", A::Release, "Jump", KeyCode::None, 0, {}, 2.1f},
        {"at 2 tap Snareball", A::Tap, "Snareball", KeyCode::None, 0, {}, 2.0f},
        {"at 3 key E", A::Key, "", KeyCode::E, 0, {}, 3.0f},
        {"at 3 key 47", A::Key, "", KeyCode::Slash, 0, {}, 3.0f},
        {"at 3 key escape", A::Key, "", KeyCode::Escape, 0, {}, 3.0f},
        {"at 3 keydown LeftShift", A::KeyDown, "", KeyCode::LeftShift, 0, {}, 3.0f},
        {"at 3 keyup F11", A::KeyUp, "", KeyCode::F11, 0, {}, 3.0f},
        {"at 3 look 5 -2", A::Look, "", KeyCode::None, 0, {5, -2}, 3.0f},
        {"at 4 mouse 0 down", A::MouseDown, "", KeyCode::None, 0, {}, 4.0f},
        {"at 4 mouse 1 up", A::MouseUp, "", KeyCode::None, 1, {}, 4.0f},
        {"at 4 mouse 6 click", A::MouseClick, "", KeyCode::None, 6, {}, 4.0f},
        {"at 4 cursor 640 360", A::MouseMove, "", KeyCode::None, 0, {640, 360}, 4.0f},
        {"at 4.2 touch 0 began 100 200", A::TouchBegan, "", KeyCode::None, 0, {100, 200}, 4.2f},
        {"at 6 lookat Wild Bat", A::LookAt, "Wild Bat", KeyCode::None, 0, {}, 6.0f},
        {"\tat  5   axis  Vertical\t-1  # walk back", A::Axis, "Vertical", KeyCode::None, 0, {-1, 0}, 5.0f},
    };
    for (const Case& c : cases) {
        const InputScriptParse r = ParseInputScript(c.line);
        // Asserted, since events[0] is read below; a row that fails here ends the test, and the
        // rows after it do not run.
        ASSERT_EQ(r.error, "") << c.line;
        ASSERT_EQ(r.events.size(), 1u) << c.line;
        const ScriptedInputEvent& e = r.events[0];
        EXPECT_EQ(e.action, c.action) << c.line;
        EXPECT_EQ(e.name, c.name) << c.line;
        EXPECT_EQ(e.key, c.key) << c.line;
        EXPECT_EQ(e.index, c.index) << c.line;
        EXPECT_EQ(e.value, c.value) << c.line;
        EXPECT_EQ(e.at, c.at) << c.line;
        EXPECT_EQ(e.line, 1) << c.line;
    }
}

TEST(InputScriptParser, SwipeIsFingerZeroInScreenFractionsMovingEvenlyThenLifting) {
    const InputScriptParse r = ParseInputScript("at 1 swipe 0.5 0.1 0.6 0.6 0.5\nat 1.2 key E\nat 1.5 touch 0 began 0 0");
    ASSERT_EQ(r.error, "");
    // Began, four moves, ended; the key at 1.2 falls between the moves; a touch may begin as the
    // swipe ends, after its end in the same frame.
    ASSERT_EQ(r.events.size(), 8u);
    const std::vector<A> actions = {A::TouchBegan, A::TouchMoved, A::TouchMoved, A::Key,
                                    A::TouchMoved, A::TouchMoved, A::TouchEnded, A::TouchBegan};
    for (size_t i = 0; i < actions.size(); ++i) EXPECT_EQ(r.events[i].action, actions[i]) << i;
    EXPECT_FLOAT_EQ(r.events[0].at, 1.0f);
    EXPECT_EQ(r.events[0].value, Vector2(0.5f, 0.1f));
    EXPECT_FLOAT_EQ(r.events[2].at, 1.2f);
    EXPECT_EQ(r.events[2].value, Vector2(0.54f, 0.3f));
    EXPECT_FLOAT_EQ(r.events[6].at, 1.5f);
    EXPECT_EQ(r.events[6].value, Vector2(0.6f, 0.6f));
    // The indices of the swipe's six events; 3 is the key and 7 the plain touch. The generated
    // events carry the number of the swipe's own line.
    for (size_t i : {0u, 1u, 2u, 4u, 5u, 6u}) {
        EXPECT_TRUE(r.events[i].screenFraction) << i;
        EXPECT_EQ(r.events[i].index, 0) << i;
        EXPECT_EQ(r.events[i].line, 1) << i;
    }
    // A touch step gives its position in pixels, so it must not be scaled by the screen size as
    // the swipe's points are.
    EXPECT_FALSE(r.events[7].screenFraction);
}

TEST(InputScriptParser, SkipsCommentsAndBlankLinesAndCountsThem) {
    const InputScriptParse r = ParseInputScript(
        "# a walk and a jump\r\n"
        "\n"
        "at 0.5 axis Horizontal 1\r\n"
        "   # indented comment\n"
        "at 1 touch 2 began 10 20\n"
        "at 1.2 touch 2 moved 10 80\n"
        "at 1.3 touch 2 ended 10 90\n"
        "at 1.3 touch 2 began 5 5\n"
        "at 1.4 touch 2 canceled\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.events.size(), 6u);
    EXPECT_EQ(r.events[0].line, 3);
    EXPECT_EQ(r.events[1].line, 5);
    EXPECT_EQ(r.events[5].line, 9);
    EXPECT_EQ(r.events[5].action, A::TouchCanceled);
}

// Messages are compared word for word, so changing one in the parser means changing its row here.
// The rows of two steps need state carried from line to line: the time of the step before, the
// fingers that are down and the end of a running swipe. A swipe from 1 lasting 0.5 s holds finger
// 0 until 1.5, so a touch 0 at 1.2 is refused.
TEST(InputScriptParser, NamesTheFirstBadLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A swipe is checked by its end as well as its start: 99999.5 + 1 = 100000.5 lies past the
    // limit although the start is in range. Blanks are fine in the names of axes and objects but
    // not of keys, so "key Left Shift" is an error.
    const Case cases[] = {
        {"press Jump", "line 1: expected \"at <seconds> <action> ...\""},
        {"at 1", "line 1: expected \"at <seconds> <action> ...\""},
        {"\n\nat soon press Jump", "line 3: bad time \"soon\" (seconds, 0 or more)"},
        {"at -1 press Jump", "line 1: bad time \"-1\" (seconds, 0 or more)"},
        {"at nan press Jump", "line 1: bad time \"nan\" (seconds, 0 or more)"},
        {"at 2 press Jump\nat 1 release Jump", "line 2: time 1 is earlier than the step before it"},
        {"at 1 jmp", "line 1: unknown action \"jmp\" (axis, press, release, tap, key, keydown, keyup, look, "
                     "cursor, mouse, touch, swipe, lookat, click, clock)"},
        {"at 1 lookat", "line 1: lookat needs an object name"},
        {"at 1 swipe 0.5 0.1 0.5 0.9", "line 1: swipe needs x0 y0 x1 y1 (screen fractions) and a duration in seconds"},
        {"at 1 swipe 0.5 0.1 0.5 1.2 0.3", "line 1: swipe point \"1.2\" is not a screen fraction (0 to 1)"},
        {"at 1 swipe 0.5 0.1 0.5 0.9 0", "line 1: swipe duration must be above 0, got \"0\""},
        // The swipe's release is a step too: it may not end past the longest run.
        {"at 5 swipe 0.5 0.1 0.5 0.9 2100000.2",
         "line 1: swipe duration \"2100000.2\" ends beyond the longest run (100000 s)"},
        {"at 99999.5 swipe 0.5 0.1 0.5 0.9 1", "line 1: swipe duration \"1\" ends beyond the longest run (100000 s)"},
        {"at 1 touch 0 began 1 1\nat 1 swipe 0.5 0.1 0.5 0.9 0.2", "line 2: swipe while touch 0 is down"},
        {"at 1 swipe 0.5 0.1 0.5 0.9 0.5\nat 1.2 swipe 0.5 0.1 0.5 0.9 0.2", "line 2: swipe while touch 0 is down"},
        {"at 1 swipe 0.5 0.1 0.5 0.9 0.5\nat 1.2 touch 0 began 1 1",
         "line 2: touch 0 is held by a swipe until 1.500000"},
        {"at 1 axis Horizontal", "line 1: axis needs a name and a value"},
        {"at 1 axis Horizontal fast", "line 1: bad axis value \"fast\""},
        {"at 1 press", "line 1: press needs a button name"},
        {"at 1 key", "line 1: key needs exactly one key"},
        {"at 1 key Left Shift", "line 1: key needs exactly one key"},
        {"at 1 key Hyper", "line 1: unknown key \"Hyper\""},
        {"at 1 key 999", "line 1: unknown key \"999\""},
        {"at 1 look 5", "line 1: look needs two numbers"},
        {"at 1 look 5 up", "line 1: bad number \"up\""},
        {"at 1 mouse 7 down", "line 1: mouse button must be 0-6, got \"7\""},
        {"at 1 mouse 0 press", "line 1: mouse action must be down, up or click, got \"press\""},
        {"at 1 mouse 0", "line 1: mouse needs a button and down, up or click"},
        {"at 1 cursor 1 2 3", "line 1: cursor needs two numbers"},
        {"at 1 touch 0 moved 1 1", "line 1: touch 0 moved before it began"},
        {"at 1 touch 0 ended 1 1", "line 1: touch 0 ended before it began"},
        {"at 1 touch 0 canceled", "line 1: touch 0 canceled before it began"},
        {"at 1 touch 0 began 1 1\nat 2 touch 0 began 1 1", "line 2: touch 0 began again before it ended"},
        {"at 1 touch 0 began 1", "line 1: touch began needs a position x y"},
        {"at 1 touch 0 hover 1 1", "line 1: touch phase must be began, moved, ended or canceled, got \"hover\""},
        {"at 1 touch -1 began 1 1", "line 1: bad finger id \"-1\""},
        {"at 1 touch 0", "line 1: touch needs a finger and began, moved, ended or canceled"},
        {"at 1 touch 0 began 1 1\nat 2 touch 0 canceled 1 1", "line 2: touch canceled takes no position"},
        {"at 1 click", "line 1: click needs an object name"},
        {"at 1 clock 5 10", "line 1: clock needs a day, an hour and a minute"},
        {"at 1 clock 0 10 20", "line 1: clock day must be 1-31, got \"0\""},
        {"at 1 clock 32 10 20", "line 1: clock day must be 1-31, got \"32\""},
        {"at 1 clock 5 24 20", "line 1: clock hour must be 0-23, got \"24\""},
        {"at 1 clock 5 10 60", "line 1: clock minute must be 0-59, got \"60\""},
        {"at 1 clock 5 ten 20", "line 1: clock hour must be 0-23, got \"ten\""},
    };
    // The checks are EXPECT and not ASSERT, so a failing row does not hide the ones after it.
    for (const Case& c : cases) {
        const InputScriptParse r = ParseInputScript(c.text);
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_TRUE(r.events.empty()) << c.text;
    }
}

// The whole text has to match: "47" is Slash, but "47x" is nothing. Being a number is not enough
// either, as "200" belongs to no known key.
TEST(KeyCode, NamesAndCodes) {
    struct Case {
        const char* name;
        // std::nullopt means the text names no key, which keeps that answer apart from
        // KeyCode::None.
        std::optional<KeyCode> key;
    };
    const Case cases[] = {
        {"Slash", KeyCode::Slash}, {"47", KeyCode::Slash}, {"e", KeyCode::E}, {"E", KeyCode::E},
        {"Escape", KeyCode::Escape}, {"Alpha1", KeyCode::Alpha1}, {"F12", KeyCode::F12},
        {"leftcontrol", KeyCode::LeftControl}, {"UpArrow", KeyCode::UpArrow}, {"Return", KeyCode::Return},
        {"Tab", KeyCode::Tab}, {"Space", KeyCode::Space}, {"F13", std::nullopt}, {"", std::nullopt},
        {"47x", std::nullopt}, {"200", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
    // The action button of the touch controls is reported as key code 47.
    EXPECT_EQ(static_cast<int>(KeyCode::Slash), 47);
    // E's code is that of the lower-case character, 101 in ASCII, though its name is written in
    // upper case.
    EXPECT_EQ(static_cast<int>(KeyCode::E), 'e');
    EXPECT_EQ(KeyCodeName(KeyCode::F1), "F1");
    // A cast can put a value into the enum type that no enumerator has; such a code gives an empty
    // name.
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(200)), "");
}

}  // namespace

// Two refusals are kept apart. Text that gives no finite float is a bad number, and a finite one
// beyond the limits is out of range: 3e38 still fits a float (the largest is about 3.4e38), 1e39
// does not. The limits depend on the step: 1000 either way for look and axis, 100000 either way
// for cursor and touch positions, and 100000 s for times.
TEST(InputScriptParser, RefusesAbsurdNumbersWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"at 0 look 3e38 0", "line 1: value \"3e38\" is out of range (-1000 to 1000)"},
        {"at 0 look 0 -1000.5", "line 1: value \"-1000.5\" is out of range (-1000 to 1000)"},
        {"at 0 look 1e39 0", "line 1: bad number \"1e39\""},   // beyond float: not a number at all
        {"at 0 look inf 0", "line 1: bad number \"inf\""},
        {"at 0 axis Mouse X 5e30", "line 1: value \"5e30\" is out of range (-1000 to 1000)"},
        {"at 0 axis Horizontal -nan", "line 1: bad axis value \"-nan\""},
        {"at 0 cursor 1e9 10", "line 1: value \"1e9\" is out of range (-100000 to 100000)"},
        {"\nat 0 touch 0 began 10 -3e30", "line 2: value \"-3e30\" is out of range (-100000 to 100000)"},
        {"at 1 key E\nat 1e30 key E", "line 2: time \"1e30\" is beyond the longest run (100000 s)"},
        {"at 100000.5 key E", "line 1: time \"100000.5\" is beyond the longest run (100000 s)"},
    };
    for (const Case& c : cases) {
        const InputScriptParse r = ParseInputScript(c.text);
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_TRUE(r.events.empty()) << c.text;
    }
    // The limits themselves are good values.
    const InputScriptParse edge = ParseInputScript(
        "at 0 look 1000 -1000\nat 0 axis Mouse Y -1000\nat 0 cursor 100000 -100000\nat 100000 key E");
    // The limits are inclusive. Near 100000 neighbouring floats are less than 0.01 apart, so the
    // refused 100000.5 above is a different value and the comparison can tell the two apart.
    EXPECT_EQ(edge.error, "");
    EXPECT_EQ(edge.events.size(), 4u);
}
