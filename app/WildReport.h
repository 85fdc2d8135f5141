// WildReport.h -- the wild creatures' and catching keys of the run summary.
#pragma once

class Report;

// Adds, in this order: wild_spawned (wild creatures made since the world scene began),
// wild_alive (the spawner's live count), catch_attempts (balls thrown on the catching screen),
// catches (catches completed), balls (the bag's ball count) and roster (the species' names in
// roster slot order, caught ones only). Keys of objects the scene lacks read 0 or [].
void AddWildReport(Report& report);
