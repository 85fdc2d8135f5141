// WorldReport.h -- the world scene's keys of the run summary.
#pragma once

class PlayFrameTimer;
class Report;

// Adds, in this order: loading_frames (the frame in which loading ended; 0 while still
// loading), loading_wall_seconds (from the start of the run to the first play frame; 0 while
// still loading), columns_built, chunks_meshed, player_position ([x, y, z] of the player's
// feet; [] without a player), player_grounded, edits (entries of the builder's edit list),
// frame_ms_median and frame_ms_p99 (logic time of the play frames, nearest rank to the
// histogram's resolution; 0 without any). Reads the
// loaded scene; keys of objects the scene lacks read 0, false or [].
void AddWorldReport(Report& report, const PlayFrameTimer& timer);
