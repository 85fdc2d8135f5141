// SoundBank.h -- every clip of the game, synthesised once per process.
#pragma once

#include <array>

#include "audio/Sfx.h"
#include "platform/audio/AudioClip.h"

class SoundBank {
public:
    // Synthesises every clip on the first call (start-up calls it, so that no frame waits);
    // thread-safe. The clips live until the process ends.
    static const SoundBank& Get();

    const AudioClip& clip(Sfx s) const { return clips_[static_cast<size_t>(s)]; }
    // Wall-clock milliseconds the synthesis took.
    double synthMilliseconds() const { return synth_ms_; }

    // Builds a bank afresh (the benchmark and the tests measure and compare it).
    SoundBank();

private:
    std::array<AudioClip, kSfxCount> clips_;
    double synth_ms_ = 0.0;
};
