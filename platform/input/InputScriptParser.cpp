// InputScriptParser.cpp -- line-by-line parsing with the line number in every error.
#include "platform/input/InputScriptParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include "platform/input/InputFrame.h"

namespace {

using Words = std::vector<std::string_view>;

// Turns a text script of timed input steps into a list of events sorted by time. ParseInputScript
// cuts the text into lines, strips comments, checks the time and hands the words to one
// LineParser, which fills the event and remembers finger state between lines. Helpers report a
// problem as a text, with "" meaning success, and the first problem ends the parse. A swipe is the
// one action that yields several events; the extra ones travel through LineParser::extra.
Words Split(std::string_view line) {
    Words words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        // Trailing blanks leave j equal to i, and no empty word is added for them.
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

std::optional<float> Number(std::string_view word) {
    float v = 0.0f;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    // from_chars takes a minus sign but not a plus, so a leading plus is skipped by hand.
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, v);
    // The whole word must be consumed, so "1.5s" fails; "inf" and "nan" do parse, and are turned
    // away by isfinite.
    if (ec != std::errc() || end != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "" when `v` lies within [-limit, limit]; otherwise why not.
std::string OutOfRange(std::string_view word, float v, float limit) {
    if (std::abs(v) <= limit) return "";
    const std::string n = std::to_string(static_cast<long>(limit));
    return "value " + Quoted(word) + " is out of range (-" + n + " to " + n + ")";
}

// Whole words only, as in Number, but a leading plus is not accepted: "3" parses, "+3" and "3.0"
// do not.
std::optional<int> Integer(std::string_view word) {
    int v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return v;
}

// Joins words [from, to) with single spaces, so a run of blanks inside a name in the script
// collapses to one.
std::string Join(const Words& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (!out.empty()) out.push_back(' ');
        out.append(words[i]);
    }
    return out;
}

// One instance must serve the whole script, since touch and swipe lines are checked against the
// fingers left down by earlier lines.
class LineParser {
public:
    // Fills `e` from the words after "at <seconds>"; answers an error text or "".
    std::string Parse(const Words& w, ScriptedInputEvent& e);

private:
    std::string NamedStep(const Words& w, ScriptedInputEvent& e, ScriptedInputAction action);
    std::string KeyStep(const Words& w, ScriptedInputEvent& e, ScriptedInputAction action);
    std::string PointStep(const Words& w, size_t at, ScriptedInputEvent& e, float limit);
    std::string MouseStep(const Words& w, ScriptedInputEvent& e);
    std::string TouchStep(const Words& w, ScriptedInputEvent& e);
    std::string SwipeStep(const Words& w, ScriptedInputEvent& e);
    std::string ClockStep(const Words& w, ScriptedInputEvent& e);

public:
    // Steps a swipe adds after the one Parse filled: its moves and its end.
    std::vector<ScriptedInputEvent> extra;

private:
    // Holds fingers put down by touch lines only; a swipe's hold on finger 0 is tracked by time in
    // swipe_ends_.
    std::set<int> fingers_down_;
    // Starts below zero: step times are 0 or more, so no step counts as inside a swipe until one
    // has been parsed.
    float swipe_ends_ = -1.0f;   // finger 0 is held by a swipe until then
};

// Needs at least three words, which ParseInputScript checks before calling. On an error `e` may be
// half filled, and the caller discards it.
std::string LineParser::Parse(const Words& w, ScriptedInputEvent& e) {
    const std::string_view action = w[2];
    if (action == "axis") {
        if (w.size() < 5) return "axis needs a name and a value";
        // The value is the last word and the name is what lies between, so names may hold spaces:
        // "at 2 axis Mouse X 0.5" gives "Mouse X" and 0.5.
        const auto v = Number(w.back());
        if (!v) return "bad axis value " + Quoted(w.back());
        if (std::string why = OutOfRange(w.back(), *v, InputScriptLimits::kMaxAxis); !why.empty()) return why;
        e.action = ScriptedInputAction::Axis;
        e.name = Join(w, 3, w.size() - 1);
        e.value = {*v, 0.0f};
        return "";
    }
    if (action == "press") return NamedStep(w, e, ScriptedInputAction::Press);
    if (action == "release") return NamedStep(w, e, ScriptedInputAction::Release);
    if (action == "tap") return NamedStep(w, e, ScriptedInputAction::Tap);
    if (action == "key") return KeyStep(w, e, ScriptedInputAction::Key);
    if (action == "keydown") return KeyStep(w, e, ScriptedInputAction::KeyDown);
    if (action == "keyup") return KeyStep(w, e, ScriptedInputAction::KeyUp);
    if (action == "look") {
        e.action = ScriptedInputAction::Look;
        // Look amounts are held to the axis limit, whereas cursor positions below use the pixel
        // limit.
        return PointStep(w, 3, e, InputScriptLimits::kMaxAxis);
    }
    if (action == "cursor") {
        e.action = ScriptedInputAction::MouseMove;
        return PointStep(w, 3, e, InputScriptLimits::kMaxPixels);
    }
    if (action == "mouse") return MouseStep(w, e);
    if (action == "touch") return TouchStep(w, e);
    if (action == "swipe") return SwipeStep(w, e);
    if (action == "lookat") {
        if (w.size() < 4) return "lookat needs an object name";
        e.action = ScriptedInputAction::LookAt;
        e.name = Join(w, 3, w.size());
        return "";
    }
    if (action == "click") {
        if (w.size() < 4) return "click needs an object name";
        e.action = ScriptedInputAction::Click;
        e.name = Join(w, 3, w.size());
        return "";
    }
    if (action == "clock") return ClockStep(w, e);
    return "unknown action " + Quoted(action) +
           " (axis, press, release, tap, key, keydown, keyup, look, cursor, mouse, touch, swipe, lookat, click, clock)";
}

// Everything after the action is the name, spaces included, and it is not checked against known
// buttons.
std::string LineParser::NamedStep(const Words& w, ScriptedInputEvent& e, ScriptedInputAction action) {
    if (w.size() < 4) return std::string(w[2]) + " needs a button name";
    e.action = action;
    e.name = Join(w, 3, w.size());
    return "";
}

std::string LineParser::KeyStep(const Words& w, ScriptedInputEvent& e, ScriptedInputAction action) {
    if (w.size() != 4) return std::string(w[2]) + " needs exactly one key";
    const auto key = KeyCodeFromName(w[3]);
    // A name that maps to KeyCode::None is refused too, as it would press nothing.
    if (!key || *key == KeyCode::None) return "unknown key " + Quoted(w[3]);
    e.action = action;
    e.key = *key;
    return "";
}

// `at` is the index of the x word, and y must be the last word: 3 for look and cursor, 5 for
// touch, where finger and phase come first.
std::string LineParser::PointStep(const Words& w, size_t at, ScriptedInputEvent& e, float limit) {
    if (w.size() != at + 2) return std::string(w[2]) + " needs two numbers";
    const auto x = Number(w[at]);
    if (!x) return "bad number " + Quoted(w[at]);
    const auto y = Number(w[at + 1]);
    if (!y) return "bad number " + Quoted(w[at + 1]);
    if (std::string why = OutOfRange(w[at], *x, limit); !why.empty()) return why;
    if (std::string why = OutOfRange(w[at + 1], *y, limit); !why.empty()) return why;
    e.value = {*x, *y};
    return "";
}

std::string LineParser::MouseStep(const Words& w, ScriptedInputEvent& e) {
    if (w.size() != 5) return "mouse needs a button and down, up or click";
    const auto b = Integer(w[3]);
    if (!b || *b < 0 || *b >= InputFrame::kMouseButtons) return "mouse button must be 0-6, got " + Quoted(w[3]);
    e.index = *b;
    if (w[4] == "down")
        e.action = ScriptedInputAction::MouseDown;
    else if (w[4] == "up")
        e.action = ScriptedInputAction::MouseUp;
    else if (w[4] == "click")
        e.action = ScriptedInputAction::MouseClick;
    else
        return "mouse action must be down, up or click, got " + Quoted(w[4]);
    return "";
}

// Keeps each finger in order: began, then moves, then ended or canceled. Finger state changes
// before the position is checked, which does no harm because a bad position ends the whole parse.
std::string LineParser::TouchStep(const Words& w, ScriptedInputEvent& e) {
    if (w.size() < 5) return "touch needs a finger and began, moved, ended or canceled";
    const auto finger = Integer(w[3]);
    if (!finger || *finger < 0) return "bad finger id " + Quoted(w[3]);
    e.index = *finger;
    const std::string_view phase = w[4];
    const bool down = fingers_down_.contains(*finger);
    const std::string finger_text = "touch " + std::to_string(*finger);
    // A touch exactly at the swipe's end is allowed: the swipe's lift was added earlier, and the
    // stable sort keeps it ahead of this step.
    if (*finger == 0 && e.at < swipe_ends_)
        return "touch 0 is held by a swipe until " + std::to_string(swipe_ends_);
    // Handled apart from the other phases because it takes five words, not seven.
    if (phase == "canceled") {
        if (w.size() != 5) return "touch canceled takes no position";
        if (!down) return finger_text + " canceled before it began";
        e.action = ScriptedInputAction::TouchCanceled;
        fingers_down_.erase(*finger);
        return "";
    }
    if (phase == "began") {
        if (down) return finger_text + " began again before it ended";
        e.action = ScriptedInputAction::TouchBegan;
        fingers_down_.insert(*finger);
    } else if (phase == "moved" || phase == "ended") {
        if (!down) return finger_text + " " + std::string(phase) + " before it began";
        e.action = phase == "moved" ? ScriptedInputAction::TouchMoved : ScriptedInputAction::TouchEnded;
        // Once erased, the finger may begin again on a later line.
        if (phase == "ended") fingers_down_.erase(*finger);
    } else {
        return "touch phase must be began, moved, ended or canceled, got " + Quoted(phase);
    }
    if (w.size() != 7) return "touch " + std::string(phase) + " needs a position x y";
    return PointStep(w, 5, e, InputScriptLimits::kMaxPixels);
}

// Finger 0 goes down at the start, moves in four even steps and lifts at the end point.
std::string LineParser::SwipeStep(const Words& w, ScriptedInputEvent& e) {
    if (w.size() != 8) return "swipe needs x0 y0 x1 y1 (screen fractions) and a duration in seconds";
    float v[5];
    for (int i = 0; i < 5; ++i) {
        const auto n = Number(w[3 + i]);
        if (!n) return "bad number " + Quoted(w[3 + i]);
        v[i] = *n;
    }
    // Checks the two points only; v[4] is the duration and has its own limits below.
    for (int i = 0; i < 4; ++i)
        if (v[i] < 0.0f || v[i] > 1.0f) return "swipe point " + Quoted(w[3 + i]) + " is not a screen fraction (0 to 1)";
    if (v[4] <= 0.0f) return "swipe duration must be above 0, got " + Quoted(w[7]);
    // Its last step is a step time too, held to the same limit as the line's own.
    if (v[4] > InputScriptLimits::kMaxSeconds - e.at)
        return "swipe duration " + Quoted(w[7]) + " ends beyond the longest run (" +
               std::to_string(static_cast<long>(InputScriptLimits::kMaxSeconds)) + " s)";
    // Finger 0 cannot be down twice, so an open touch 0 or an unfinished swipe blocks this one. A
    // swipe may start at the very moment the previous one ends.
    if (fingers_down_.contains(0) || e.at < swipe_ends_) return "swipe while touch 0 is down";
    const Vector2 from(v[0], v[1]), to(v[2], v[3]);
    constexpr int kMoves = 4;
    e.action = ScriptedInputAction::TouchBegan;
    e.index = 0;
    e.value = from;
    // Marks the position as a fraction of the screen instead of pixels; the copies made below
    // inherit it, along with the finger and the line number.
    e.screenFraction = true;
    for (int k = 1; k <= kMoves; ++k) {
        ScriptedInputEvent step = e;
        // Dividing by five leaves the last fifth for the lift. A swipe at 2 s lasting 1 s from (0,
        // 0) to (1, 0.5) moves at 2.2, 2.4, 2.6 and 2.8 s, first to (0.2, 0.1), and lifts at 3 s.
        const float t = static_cast<float>(k) / (kMoves + 1);
        step.at = e.at + v[4] * t;
        step.action = ScriptedInputAction::TouchMoved;
        step.value = Vector2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        extra.push_back(step);
    }
    ScriptedInputEvent end = e;
    end.at = e.at + v[4];
    end.action = ScriptedInputAction::TouchEnded;
    end.value = to;
    extra.push_back(end);
    // Later lines for finger 0 are compared with this time, as the swipe never enters
    // fingers_down_.
    swipe_ends_ = end.at;
    return "";
}

// The day is checked against 1-31 alone, since no month is given. It goes into index, with the
// hour in value.x and the minute in value.y: "clock 5 18 30" gives 5 and (18, 30).
std::string LineParser::ClockStep(const Words& w, ScriptedInputEvent& e) {
    if (w.size() != 6) return "clock needs a day, an hour and a minute";
    const auto day = Integer(w[3]);
    if (!day || *day < 1 || *day > 31) return "clock day must be 1-31, got " + Quoted(w[3]);
    const auto hour = Integer(w[4]);
    if (!hour || *hour < 0 || *hour > 23) return "clock hour must be 0-23, got " + Quoted(w[4]);
    const auto minute = Integer(w[5]);
    if (!minute || *minute < 0 || *minute > 59) return "clock minute must be 0-59, got " + Quoted(w[5]);
    e.action = ScriptedInputAction::Clock;
    e.index = *day;
    e.value = {static_cast<float>(*hour), static_cast<float>(*minute)};
    return "";
}

}  // namespace

// Returns either the sorted events or an error with no events, so a script is never half accepted.
// An empty text gives an empty list and no error.
InputScriptParse ParseInputScript(std::string_view text) {
    InputScriptParse result;
    LineParser parser;
    float last_time = 0.0f;
    int line_number = 0;
    size_t pos = 0;
    // With <= a last line without a newline is still read; pos then becomes size + 1 and ends the
    // loop. A trailing newline only adds one blank line, which is skipped.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++line_number;
        // A # starts a comment even inside a name. It is cut first; a carriage return left on a
        // line without a comment goes next, or it would stick to the last word.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const Words w = Split(line);
        // Blank and comment lines were already counted, so line numbers in errors match the text.
        if (w.empty()) continue;

        const std::string where = "line " + std::to_string(line_number) + ": ";
        // Drops the events gathered so far and returns a copy of the result carrying the line
        // number and the reason.
        auto fail = [&](const std::string& why) {
            result.events.clear();
            result.error = where + why;
            return result;
        };
        if (w[0] != "at" || w.size() < 3) return fail("expected \"at <seconds> <action> ...\"");
        const auto at = Number(w[1]);
        if (!at || *at < 0.0f) return fail("bad time " + Quoted(w[1]) + " (seconds, 0 or more)");
        if (*at > InputScriptLimits::kMaxSeconds)
            return fail("time " + Quoted(w[1]) + " is beyond the longest run (" +
                        std::to_string(static_cast<long>(InputScriptLimits::kMaxSeconds)) + " s)");
        // Equal times pass. The comparison is with the previous line's own time, not a swipe's
        // later steps, so a line may fall in the middle of a swipe.
        if (*at < last_time)
            return fail("time " + std::string(w[1]) + " is earlier than the step before it");
        ScriptedInputEvent e;
        e.at = *at;
        e.line = line_number;
        if (std::string why = parser.Parse(w, e); !why.empty()) return fail(why);
        last_time = *at;
        result.events.push_back(std::move(e));
        // Moved out right after the line's own event, then cleared so the next line does not add
        // them again.
        for (ScriptedInputEvent& step : parser.extra) result.events.push_back(std::move(step));
        parser.extra.clear();
    }
    // Swipe steps can lie later than the lines that follow: with a one-second swipe at 1 s, a
    // press at 1.5 s must land between the moves at 1.4 and 1.6 s. The sort is stable so that
    // steps at the same time keep their written order.
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const ScriptedInputEvent& a, const ScriptedInputEvent& b) { return a.at < b.at; });
    return result;
}
