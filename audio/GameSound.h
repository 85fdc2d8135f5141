// GameSound.h -- the one-line calls through which the game makes its sounds.
#pragma once

#include "audio/Sfx.h"
#include "platform/math/Vector3.h"

// Each call plays a clip of the sound bank through the audio service (see platform/audio/Audio.h).
class GameSound {
public:
    // In the world, attenuated and panned from the listener.
    static void At(Sfx s, Vector3 position, float gain = 1.0f);
    // On the interface: centred, heard while paused.
    static void Ui(Sfx s, float gain = 1.0f);
    // The cry of species index 0 to 8 at a world position; any other index is silent.
    static void Cry(int speciesIndex, Vector3 position);
    // The world or the fight loop; anything else stops the music.
    static void Music(Sfx loop);
    // The click every button makes.
    static void InstallClick();
};
