// AudioReport.h -- the run's sounds in the summary: synthesis time, clips played, music, output.
#pragma once

class Report;

// Keys: "audio_synth_ms" (start-up synthesis, ms), "sounds_played" (count by clip name), "music"
// (the loop playing at the end, "" for none), "audio_volumes" ([master, effects, music], 0 to 1),
// "audio_muted", "audio_output" (a device pulled the mix).
void AddAudioReport(Report& report);
