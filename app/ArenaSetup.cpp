// ArenaSetup.cpp -- reading an --arena SETUP; every fault is one clear sentence.
#include "app/ArenaSetup.h"
#include "app/ShownText.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "battle/BattleGrowth.h"
#include "creatures/MobletNames.h"

namespace {

// Turns comma-separated key=value text into an ArenaSetup. ParseArenaSetup starts from the
// defaults, cuts the text with Split and applies the items from left to right, so a repeated key
// keeps its last value; the first bad item sets the error and ends the parse. ParseWhole reads
// bounded numbers: it refuses empty text, a leading plus or space, trailing characters, overflow
// and values outside lo to hi, and writes `out` only on success. ParsePoints builds on both
// helpers.
bool ParseWhole(const std::string& text, long lo, long hi, long& out) {
    if (text.empty() || text[0] == '+' || text[0] == ' ') return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline gives no empty part after a final separator, so it is added here. "1/2/" becomes
    // "1", "2" and "", and a trailing comma in the setup is refused as an item without "=".
    if (!text.empty() && text.back() == sep) parts.emplace_back();
    return parts;
}

bool ParsePoints(const std::string& text, MobletStats& out) {
    const std::vector<std::string> p = Split(text, '/');
    long v[3] = {0, 0, 0};
    if (p.size() != 3) return false;
    for (int i = 0; i < 3; ++i)
        if (!ParseWhole(p[static_cast<size_t>(i)], 0, kMaxStatPoints, v[i])) return false;
    // Written only after all three parts have passed, so a refused text leaves the stats as they
    // were. "10/0/5" gives attack 10, health 0, speed 5.
    out.attack = static_cast<int>(v[0]);
    out.health = static_cast<int>(v[1]);
    out.speed = static_cast<int>(v[2]);
    return true;
}

}  // namespace

ArenaSetupResult ParseArenaSetup(const std::string& text) {
    ArenaSetupResult r;
    // A reference into the result: after an error the setup may hold the items read before it, so
    // check the error first.
    ArenaSetup& s = r.setup;
    s.player.species = MobletNames::IndexOf("Bee");
    s.enemy.species = MobletNames::IndexOf("Bulb");
    if (text.empty()) return r;
    for (const std::string& item : Split(text, ',')) {
        // Only the first "=" cuts, so a later one stays in the value.
        const size_t eq = item.find('=');
        if (eq == std::string::npos) {
            r.error = "--arena: \"" + ShownText(item) + "\" is not key=value";
            return r;
        }
        const std::string key = item.substr(0, eq);
        const std::string value = item.substr(eq + 1);
        const std::string bad = "--arena: " + ShownText(key) + " ";
        if (key == "player" || key == "enemy") {
            const int i = MobletNames::IndexOf(value);
            if (i < 0) {
                r.error = bad + "takes a species name (Bat, Bee, Bulb, Charm, Eve, Gloomer, Whisp, Rat, Waterboy), not \"" +
                          ShownText(value) + "\"";
                return r;
            }
            (key == "player" ? s.player : s.enemy).species = i;
        } else if (key == "player_form" || key == "enemy_form") {
            if (value != "plain" && value != "evolved") {
                r.error = bad + "takes plain or evolved, not \"" + ShownText(value) + "\"";
                return r;
            }
            (key == "player_form" ? s.player : s.enemy).evolved = value == "evolved";
        } else if (key == "player_points" || key == "enemy_points") {
            if (!ParsePoints(value, (key == "player_points" ? s.player : s.enemy).stats)) {
                r.error = bad + "takes attack/health/speed points, each 0 to 10000, not \"" + ShownText(value) + "\"";
                return r;
            }
        } else if (key == "ground") {
            if (value != "flat" && value != "hilly") {
                r.error = bad + "takes flat or hilly, not \"" + ShownText(value) + "\"";
                return r;
            }
            s.ground = value == "hilly" ? ArenaGround::hilly : ArenaGround::flat;
        } else if (key == "seed") {
            char* end = nullptr;
            errno = 0;
            // strtoull accepts a minus sign and wraps, which would turn "-1" into the largest
            // 64-bit value, hence the test on the first character. errno is cleared beforehand
            // because success does not reset it.
            const unsigned long long v = std::strtoull(value.c_str(), &end, 10);
            if (value.empty() || value[0] == '-' || errno != 0 || *end != '\0') {
                r.error = bad + "takes a non-negative whole number, not \"" + ShownText(value) + "\"";
                return r;
            }
            s.seed = v;
        } else if (key == "fights") {
            long n = 0;
            if (!ParseWhole(value, 1, 100000, n)) {
                r.error = bad + "takes a whole number from 1 to 100000, not \"" + ShownText(value) + "\"";
                return r;
            }
            // The range check has already kept the value within what an int holds.
            s.fights = static_cast<int>(n);
        } else {
            r.error = "--arena: unknown key \"" + ShownText(key) + "\"";
            return r;
        }
    }
    return r;
}
