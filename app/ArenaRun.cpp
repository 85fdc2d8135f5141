// ArenaRun.cpp -- the --arena mode: fights one after the other, headless or in the window.
#include "app/ArenaRun.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/Report.h"
#include "creatures/MobletNames.h"
#include "platform/core/Core.h"
#include "platform/ui/UISystem.h"
#include "world/BlockCatalogue.h"
#include "world/CatalogueError.h"

#ifdef BLOCKWILD_HAS_DESKTOP
#include "platform/desktop/DesktopWindow.h"
#endif

namespace {

// Runs a batch of arena fights and turns their results into JSON. RunArena parses the setup text,
// loads the block catalogue, then drives one harness through BeginFight, frame steps and EndFight
// for each fight, keeping the finished records. With a window the window advances the engine;
// headless, the harness steps itself. Bad setup text exits with 2 and other failures with 1, both
// through Fail. The report is written once the harness and window are gone.
int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "blockwild: %s\n", message.c_str());
    return code;
}

// The points go out as attack, health, speed, the same order the setup text takes them in.
nlohmann::ordered_json FighterJson(const ArenaFighter& f) {
    nlohmann::ordered_json j;
    j["species"] = MobletNames::NameAt(f.species);
    j["form"] = f.evolved ? "evolved" : "plain";
    j["points"] = {f.stats.attack, f.stats.health, f.stats.speed};
    return j;
}

}  // namespace

std::string ArenaReportJson(const ArenaSetup& setup, const std::vector<FightRecord>& fights) {
    nlohmann::ordered_json j;
    nlohmann::ordered_json s;
    s["player"] = FighterJson(setup.player);
    s["enemy"] = FighterJson(setup.enemy);
    s["ground"] = setup.ground == ArenaGround::hilly ? "hilly" : "flat";
    s["seed"] = setup.seed;
    // This is the number asked for; the list of fights further down can be shorter when a run is
    // cut short.
    s["fights"] = setup.fights;
    j["arena"] = s;
    // A winner other than "players" or "enemys" counts as undecided, so the three tallies add up
    // to the number of records. Capped is counted apart: winners "players", "enemys" and "", the
    // last one capped, give 1, 1, 1 and capped 1.
    int wins_players = 0, wins_enemys = 0, undecided = 0, capped = 0;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const FightRecord& r : fights) {
        nlohmann::ordered_json f;
        f["winner"] = r.winner;
        f["seconds"] = r.seconds;
        f["decided_seconds"] = r.decided_seconds;
        f["damage_events"] = r.damage_events;
        f["capped"] = r.capped;
        f["left_arena"] = r.left_arena;
        f["catch_offered"] = r.catch_offered;
        f["player_hp"] = r.player_hp;
        f["enemy_hp"] = r.enemy_hp;
        f["non_finite"] = r.non_finite;
        f["fighter_left_behind"] = r.fighter_left_behind;
        list.push_back(f);
        if (r.winner == "players") ++wins_players;
        else if (r.winner == "enemys") ++wins_enemys;
        else ++undecided;
        if (r.capped) ++capped;
    }
    j["wins_players"] = wins_players;
    j["wins_enemys"] = wins_enemys;
    j["undecided"] = undecided;
    j["capped"] = capped;
    j["fights"] = list;
    return j.dump(2) + "\n";
}

int RunArena(const Options& o) {
    const ArenaSetupResult parsed = ParseArenaSetup(o.arena);
    if (!parsed.error.empty()) return Fail(2, parsed.error + " (see --help)");
    const ArenaSetup& setup = parsed.setup;
    try {
        // Called only for the exception it may throw, so that a bad catalogue ends the run here
        // with one line of text.
        BlockCatalogue::Default();
    } catch (const CatalogueError& e) {
        return Fail(1, e.what());
    }
    Application::isHeadless = o.headless;
    // The fight loop tests this flag, so a value left at true would skip all the fights.
    Application::quitRequested = false;
#ifndef BLOCKWILD_HAS_DESKTOP
    if (!o.headless) return Fail(1, "this build has no window; run with --headless");
#endif

    std::vector<FightRecord> records;
    {
        ArenaHarness harness(setup.ground, setup.seed);
#ifdef BLOCKWILD_HAS_DESKTOP
        // Declared after the harness, so it is destroyed first, while the engine it was attached
        // to still exists.
        DesktopWindow window;
        if (!o.headless) {
            if (!DesktopWindow::DisplayAvailable())
                return Fail(1, "no display found; run with --headless to play without a window");
            WindowOptions wo;
            wo.title = "Blockwild arena";
            if (!o.screenshot.empty()) wo.fixedFrameSeconds = ArenaHarness::kFrameSeconds;
            if (o.gles) wo.dialect = GlDialect::kEs;
            if (!window.Open(wo)) return Fail(1, "cannot open the window: " + window.error());
            // The HP bars are widgets: the window draws the canvases the UI system keeps.
            harness.engine().AddSystem(std::make_unique<UISystem>());
            window.Attach(harness.engine());
            window.SetTouchControlsShown([] { return false; });
            harness.ShowGround();
        }
#endif
        // Frames are counted over the whole run, not per fight. With a limit of 100 and a first
        // fight of 60 frames, the second gets 40; if it is still going then, the run ends with one
        // record. A limit of -1 means none.
        long frames = 0;
        const long limit = o.frames.value_or(-1);
        for (int k = 0; k < setup.fights && !Application::quitRequested; ++k) {
            harness.BeginFight(setup.player, setup.enemy, setup.seed + static_cast<uint64_t>(k));
            bool going = true;
            while (going && (limit < 0 || frames < limit)) {
#ifdef BLOCKWILD_HAS_DESKTOP
                if (!o.headless) {
                    // The break leaves `going` true, so the unfinished fight is dropped below
                    // instead of being recorded.
                    if (window.RunFrames(harness.engine(), 1) < 1 || window.quitting()) {
                        Application::quitRequested = true;
                        break;
                    }
                    going = !harness.referee().FightOver();
                } else {
                    going = harness.Step();
                }
#else
                going = harness.Step();
#endif
                ++frames;
            }
            if (going) break;   // the frame limit or the window ended the run mid-fight
            // Reached only when the fight is over, even if its last frame also used up the limit.
            records.push_back(harness.EndFight());
        }
#ifdef BLOCKWILD_HAS_DESKTOP
        if (!o.headless) {
            window.Quit();
            if (!o.screenshot.empty() && !window.SaveScreenshot(o.screenshot))
                return Fail(1, "cannot write the screenshot \"" + o.screenshot + "\"");
        }
#endif
    }
    // A run cut short still gets its report, with the records gathered so far.
    if (!o.report.empty()) {
        std::string error;
        if (!WriteFileAtomically(o.report, ArenaReportJson(setup, records), error)) return Fail(1, error);
    }
    return 0;
}
