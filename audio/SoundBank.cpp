// SoundBank.cpp -- running every recipe and timing it.
#include "audio/SoundBank.h"

#include <chrono>
#include <string>

#include "audio/SoundRecipes.h"

// Fills one clip per Sfx value, in enum order, so the value itself is the index clip() looks up.
// Music and cries have recipes of their own and everything else goes to Effect. The cry test needs
// CryBat to CryWaterboy to stay contiguous.
SoundBank::SoundBank() {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSfxCount; ++i) {
        const Sfx s = static_cast<Sfx>(i);
        AudioClip& c = clips_[static_cast<size_t>(i)];
        c.name = std::string(SfxName(s));
        if (s == Sfx::MusicWorld) c.samples = SoundRecipes::WorldLoop();
        else if (s == Sfx::MusicFight) c.samples = SoundRecipes::FightLoop();
        else if (s >= Sfx::CryBat && s <= Sfx::CryWaterboy)
            c.samples = SoundRecipes::Cry(i - static_cast<int>(Sfx::CryBat));
        else c.samples = SoundRecipes::Effect(s);
    }
    synth_ms_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const SoundBank& SoundBank::Get() {
    static const SoundBank bank;
    return bank;
}
