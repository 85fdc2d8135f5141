// SoundRecipes.h -- how each sound is built from oscillators, noise and envelopes.
#pragma once

#include <vector>

#include "audio/Sfx.h"

// Each recipe answers mono samples at AudioClip::kSampleRate, peaking below full scale.
// Deterministic: the same recipe gives the same samples on every run.
namespace SoundRecipes {

std::vector<float> Effect(Sfx s);       // everything but the cries and the music
std::vector<float> Cry(int speciesIndex);
std::vector<float> WorldLoop();
std::vector<float> FightLoop();

}  // namespace SoundRecipes
