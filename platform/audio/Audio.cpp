// Audio.cpp -- the facade over the current AudioSystem.
#include "platform/audio/Audio.h"

#include "platform/audio/AudioSystem.h"

// Passes each static call on to the AudioSystem that is current at that moment. The lookup is
// repeated per call and nothing is stored here, so a newly installed system serves the very next
// call. A volume or mute set while none is installed is therefore not remembered for a later one.
void Audio::PlayAt(const AudioClip& clip, Vector3 position, float gain) {
    if (auto* s = AudioSystem::Current()) s->PlayAt(clip, position, gain);
}

void Audio::PlayUi(const AudioClip& clip, float gain) {
    if (auto* s = AudioSystem::Current()) s->PlayUi(clip, gain);
}

void Audio::SetClickClip(const AudioClip* clip) {
    if (auto* s = AudioSystem::Current()) s->SetClickClip(clip);
}

void Audio::PlayClick() {
    if (auto* s = AudioSystem::Current()) s->PlayClick();
}

void Audio::SetMusic(const AudioClip* clip) {
    if (auto* s = AudioSystem::Current()) s->SetMusic(clip);
}

void Audio::SetMasterVolume(float v) {
    if (auto* s = AudioSystem::Current()) s->SetMasterVolume(v);
}

void Audio::SetEffectsVolume(float v) {
    if (auto* s = AudioSystem::Current()) s->SetEffectsVolume(v);
}

void Audio::SetMusicVolume(float v) {
    if (auto* s = AudioSystem::Current()) s->SetMusicVolume(v);
}

float Audio::MasterVolume() {
    const auto* s = AudioSystem::Current();
    // Without a system the answer is full volume, the same value a new AudioSystem starts with.
    return s ? s->masterVolume() : 1.0f;
}

float Audio::EffectsVolume() {
    const auto* s = AudioSystem::Current();
    return s ? s->effectsVolume() : 1.0f;
}

float Audio::MusicVolume() {
    const auto* s = AudioSystem::Current();
    return s ? s->musicVolume() : 1.0f;
}

void Audio::SetMuted(bool muted) {
    if (auto* s = AudioSystem::Current()) s->SetMuted(muted);
}

bool Audio::IsActive() { return AudioSystem::Current() != nullptr; }

bool Audio::IsMuted() {
    const auto* s = AudioSystem::Current();
    // No system reads as not muted; IsActive tells the two cases apart.
    return s && s->muted();
}

void Audio::SetPaused(bool paused) {
    if (auto* s = AudioSystem::Current()) s->SetPaused(paused);
}
