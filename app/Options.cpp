// Options.cpp -- parsing the command line; every fault is one clear sentence.
#include "app/Options.h"
#include "app/ShownText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// Reads a decimal number that must fill the whole text and lie in lo to hi, both included. On
// failure `out` keeps its old value. With 1 to 100, "12" gives 12, while "12x" stops at the x and
// "0" is out of range.
bool ParseLong(const std::string& text, long lo, long hi, long& out) {
    // strtol would read an empty text as 0 with nothing left over, so it is refused here.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol tells overflow through errno but does not clear it on success, so a stale value would
    // refuse a good number.
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseSeed(const std::string& text, uint64_t& out) {
    // strtoull accepts a minus sign and wraps, so "-1" would become the largest seed instead of a
    // fault.
    if (text.empty() || text[0] == '-') return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

}  // namespace

// Goes through the arguments once, left to right, and returns at the first fault with r.error set;
// the options read so far stay in the result, so the caller must look at error first. An option
// given twice keeps its last value.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the following argument as the value of option `a` and moves i past it, so that the
        // loop does not read it as an option. It is taken whatever it looks like: after --report,
        // the word --mute is a file name. A missing or empty value sets the error and leaves `out`
        // alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad argument later on still sets the error.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--gles") {
            o.gles = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--continue") {
            o.continue_game = true;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            long n = 0;
            if (!ParseLong(v, 1, 1000000000L, n)) {
                r.error = "--frames takes a whole number of frames from 1, not \"" + ShownText(v) + "\"";
                return r;
            }
            o.frames = n;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            uint64_t s = 0;
            if (!ParseSeed(v, s)) {
                r.error = "--seed takes a non-negative whole number, not \"" + ShownText(v) + "\"";
                return r;
            }
            o.seed = s;
        } else if (a == "--new-game") {
            if (!value(v)) return r;
            long n = 0;
            if (!ParseLong(v, 3, 5, n)) {
                r.error = "--new-game takes the world size 3, 4 or 5, not \"" + ShownText(v) + "\"";
                return r;
            }
            // The range 3 to 5 was checked above, so the narrowing to int loses nothing.
            o.new_game = static_cast<int>(n);
        } else if (a == "--save-dir") {
            // Text options are stored as given, without a look at the disk; CheckOptionFiles does
            // that for the file and directory names.
            if (!value(o.save_dir)) return r;
        } else if (a == "--report") {
            if (!value(o.report)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--input") {
            if (!value(o.input)) return r;
        } else if (a == "--arena") {
            if (!value(o.arena)) return r;
        } else if (a == "--autoplay") {
            if (!value(v)) return r;
            long n = 0;
            if (!ParseLong(v, 1, 1000000L, n)) {
                r.error = "--autoplay takes a whole number of seconds from 1, not \"" + ShownText(v) + "\"";
                return r;
            }
            o.autoplay = n;
        } else if (a == "--window-size") {
            std::string v;
            if (!value(v)) return r;
            int w = 0, h = 0;
            char x = 0, rest = 0;
            // The fourth conversion is there to catch trailing text, so exactly three must
            // succeed: "1280x720" gives 3, "1280x720p" gives 4 and "1280x" gives 2. The separator
            // must be a small x, and 320 and 8192 themselves are allowed.
            if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 320 || h < 320 ||
                w > 8192 || h > 8192) {
                r.error = "--window-size takes WIDTHxHEIGHT in pixels, 320 to 8192 each, not \"" + ShownText(v) + "\"";
                return r;
            }
            o.window_size = std::make_pair(w, h);
        } else {
            r.error = "unknown option \"" + ShownText(a) + "\"";
            return r;
        }
    }
    // Pairs that exclude each other are tested after the loop, so the order of the options does
    // not matter. Only the first clash in this chain is told.
    if (o.new_game && o.continue_game) r.error = "--new-game and --continue cannot go together";
    else if (o.headless && !o.screenshot.empty()) r.error = "--screenshot needs the window; drop --headless";
    else if (o.headless && o.window_size) r.error = "--window-size needs the window; drop --headless";
    else if (o.headless && o.gles) r.error = "--gles needs the window; drop --headless";
    return r;
}

const char* UsageText() {
    // The pieces join into one string literal, which lives as long as the program; the caller must
    // not free it.
    return "usage: blockwild [options]\n"
           "  --headless         run without a window (fixed 0.01 s frames)\n"
           "  --frames N         run N frames, then quit (headless default: until the world has\n"
           "                     loaded and the --input script has played, then 100 more)\n"
           "  --seed S           seed the random source so that a run repeats\n"
           "  --save-dir DIR     keep saves in DIR (default: $XDG_DATA_HOME/blockwild)\n"
           "  --report FILE      write a JSON summary of the run to FILE at exit\n"
           "  --new-game SIZE    skip the menu: start a new world that loads SIZE (3, 4 or 5)\n"
           "                     columns around the player; wipes the save but the rating flag\n"
           "  --continue         skip the menu: go on with the saved world as it is; with none\n"
           "                     saved, a new world of size 3 (neither option: the main menu)\n"
           "  --input FILE       play a scripted input timeline (see docs/input-script.md)\n"
           "  --screenshot FILE  save the last frame as PNG (window only; use with --frames)\n"
           "  --arena SETUP       run seeded fights of two fighters in the arena harness instead\n"
           "                     of the game (SETUP: see README, \"Arena harness\")\n"
           "  --autoplay SECONDS play the game loop as a simple player for SECONDS of game time\n"
           "                     once the world has loaded (summon, fight bots, catch, awards,\n"
           "                     revive, evolve, stats, pauses, saves; see README)\n"
           "  --window-size WxH  open the window at W x H pixels (window only; default 1280x720)\n"
           "  --gles             draw with an OpenGL ES 3.0 context, as on a phone (window only)\n"
           "  --mute             play no sound (the report still lists the sounds the game made)\n"
           "  --help             show this text\n";
}
