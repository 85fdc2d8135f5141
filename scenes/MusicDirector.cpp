// MusicDirector.cpp -- the music follows loading and fights.
#include "scenes/MusicDirector.h"

#include "audio/GameSound.h"
#include "audio/SoundVolumes.h"
#include "creatures/PlayerAI.h"
#include "worldgen/WorldGenerator.h"

void MusicDirector::Awake() {
    SoundVolumes::ApplyStored();
    GameSound::InstallClick();
    // The menu's loop is started only here, since Update returns at once outside the world.
    if (!inWorld) GameSound::Music(Sfx::MusicWorld);
}

void MusicDirector::Update() {
    if (!inWorld) return;
    if (!WorldGenerator::load_blocks) return;
    if (!loaded_) {
        // Latched, so the chime sounds once per director.
        loaded_ = true;
        GameSound::Ui(Sfx::LoadingDone);
    }
    // Asked for every frame, so a fight's start or end is picked up at the next update.
    GameSound::Music(PlayerAI::fightIsGoing ? Sfx::MusicFight : Sfx::MusicWorld);
}
