// ArenaRun.h -- the --arena mode: N seeded harness fights and their report.
#pragma once

#include <string>

#include "app/ArenaSetup.h"
#include "scenes/ArenaReferee.h"

struct Options;

// The JSON report of a run: the setup, one entry per fight, the totals.
std::string ArenaReportJson(const ArenaSetup& setup, const std::vector<FightRecord>& fights);

// Runs the fights of `o.arena` (headless, or shown in the window) and writes `o.report`.
// Returns the exit code; faults are one line on stderr.
int RunArena(const Options& o);
