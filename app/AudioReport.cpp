// AudioReport.cpp -- reading the audio service's record into the summary.
#include "app/AudioReport.h"

#include <map>
#include <string>
#include <vector>

#include "app/Report.h"
#include "audio/SoundBank.h"
#include "platform/audio/AudioSystem.h"

// Copies the sound state into the report: synthesis time comes from the sound bank, the rest from
// the current audio system, with empty or false values when there is none.
void AddAudioReport(Report& report) {
    const AudioSystem* audio = AudioSystem::Current();
    report.Set("audio_synth_ms", SoundBank::Get().synthMilliseconds());
    report.Set("sounds_played", audio ? audio->playedCounts() : std::map<std::string, long long>{});
    report.Set("music", audio ? audio->musicName() : std::string());
    // Empty without an audio system, which keeps that case apart from three volumes of 0.
    report.Set("audio_volumes", audio ? std::vector<double>{audio->masterVolume(), audio->effectsVolume(),
                                                           audio->musicVolume()}
                                      : std::vector<double>{});
    report.Set("audio_muted", audio && audio->muted());
    report.Set("audio_output", audio && audio->outputAttached());
}
