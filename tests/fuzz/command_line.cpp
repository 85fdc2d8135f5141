// command_line.cpp -- the blockwild command line and its --arena setup, as the runner reads them.
#include <string>
#include <vector>

#include "app/ArenaSetup.h"
#include "app/OptionFiles.h"
#include "app/Options.h"
#include "creatures/MobletNames.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

// The input holds the arguments separated by NUL bytes, as the kernel hands argv over; a NUL can
// never be inside one.
std::vector<std::string> Arguments(const std::string& text) {
    std::vector<std::string> args;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        const std::string::size_type end = text.find('\0', start);
        if (end == std::string::npos) {
            args.push_back(text.substr(start));
            break;
        }
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

void CheckArena(const std::string& text) {
    const ArenaSetupResult r = ParseArenaSetup(text);
    if (!r.error.empty()) {
        FUZZ_CHECK(r.error.find('\n') == std::string::npos, "an arena refusal is one line");
        return;
    }
    const ArenaSetup& s = r.setup;
    for (const ArenaFighter* f : {&s.player, &s.enemy}) {
        FUZZ_CHECK(f->species >= 0 && f->species < MobletNames::kCount, "an arena species is one of the nine");
        FUZZ_CHECK(f->stats.GetAttack() >= 0 && f->stats.GetHealth() >= 0 && f->stats.GetSpeed() >= 0,
                   "arena points are never negative");
    }
    FUZZ_CHECK(s.fights >= 1 && s.fights <= 100000, "the fight count stays in 1..100000");
}

}  // namespace

BLOCKWILD_FUZZ_TARGET(command_line) {
    fuzz::QuietLog();
    const std::string text = fuzz::Text(data, size);
    const ParseResult r = ParseOptions(Arguments(text));
    if (!r.error.empty()) {
        FUZZ_CHECK(r.error.find('\n') == std::string::npos, "a refused command line is told in one line");
    } else {
        const Options& o = r.options;
        FUZZ_CHECK(!o.frames || (*o.frames >= 1 && *o.frames <= 1000000000L), "--frames stays in its range");
        FUZZ_CHECK(!o.new_game || (*o.new_game >= 3 && *o.new_game <= 5), "--new-game is 3, 4 or 5");
        FUZZ_CHECK(!o.autoplay || (*o.autoplay >= 1 && *o.autoplay <= 1000000L), "--autoplay stays in its range");
        FUZZ_CHECK(!o.window_size || (o.window_size->first >= 320 && o.window_size->first <= 8192 &&
                                      o.window_size->second >= 320 && o.window_size->second <= 8192),
                   "--window-size stays in 320..8192");
        FUZZ_CHECK(!(o.new_game && o.continue_game), "--new-game and --continue never pass together");
        // The runner checks the named files next; it only looks, it never creates or writes.
        const std::string files = CheckOptionFiles(o);
        FUZZ_CHECK(files.find('\n') == std::string::npos, "a file refusal is one line");
        if (!o.arena.empty()) CheckArena(o.arena);
    }
    // The setup text alone, as --arena hands it over.
    CheckArena(text);
    return 0;
}
