// EconomyReport.h -- the bag's keys of the run summary: the counters and the adverts shown.
#pragma once

class Report;

// Adds, in this order: coins, balls, eggs, gifts, stat_points, energy, and adverts_shown (an
// object {"interstitial": n, "rewarded": n} of the adverts the platform showed). Reads the loaded
// scene's bag; without one every count reads 0.
void AddEconomyReport(Report& report);
