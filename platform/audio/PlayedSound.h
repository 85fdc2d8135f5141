// PlayedSound.h -- one sound the game started, as the audio service recorded it.
#pragma once

#include <string>

#include "platform/audio/Mixer.h"

struct PlayedSound {
    std::string clip;
    double time = 0.0;       // unscaled game seconds when it was asked for
    int frame = 0;           // Time::frameCount then
    float gain = 0.0f;       // after distance attenuation, before the volumes
    float pan = 0.0f;        // -1 left to +1 right
    AudioBus bus = AudioBus::Effects;
};
