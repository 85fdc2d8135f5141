// GameSound.cpp -- from a sound's name to its clip and the audio service.
#include "audio/GameSound.h"

#include "audio/SoundBank.h"
#include "platform/audio/Audio.h"

// Without an audio service (the arena harness, most tests) nothing plays, and the bank is not
// synthesised for nothing.
void GameSound::At(Sfx s, Vector3 position, float gain) {
    if (Audio::IsActive()) Audio::PlayAt(SoundBank::Get().clip(s), position, gain);
}

void GameSound::Ui(Sfx s, float gain) {
    if (Audio::IsActive()) Audio::PlayUi(SoundBank::Get().clip(s), gain);
}

void GameSound::Cry(int speciesIndex, Vector3 position) {
    if (speciesIndex >= 0 && speciesIndex < kCrySpecies) At(CryOf(speciesIndex), position);
}

void GameSound::Music(Sfx loop) {
    const bool is_loop = loop == Sfx::MusicWorld || loop == Sfx::MusicFight;
    if (Audio::IsActive()) Audio::SetMusic(is_loop ? &SoundBank::Get().clip(loop) : nullptr);
}

void GameSound::InstallClick() {
    if (Audio::IsActive()) Audio::SetClickClip(&SoundBank::Get().clip(Sfx::Click));
}
