// AudioClip.h -- a sound as mono PCM floats at the mixer's rate, with the name reports use.
#pragma once

#include <string>
#include <vector>

struct AudioClip {
    // Every clip and the output device run at this rate; nothing is resampled.
    static constexpr int kSampleRate = 48000;

    std::string name;
    std::vector<float> samples;   // mono, nominally within [-1, 1]

    float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
    bool empty() const { return samples.empty(); }
};
