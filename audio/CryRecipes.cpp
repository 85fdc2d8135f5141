// CryRecipes.cpp -- the nine species' cries, each from its own voice and contour.
#include <array>
#include <cstdint>

#include "audio/SoundRecipes.h"
#include "platform/audio/Synth.h"

using Synth::Envelope;
using Synth::Tone;
using Synth::Wave;

namespace {

// One syllable of a cry: a glide from `from` to `to` Hz with a vibrato; a cry is two or three.
struct Syllable {
    Wave wave;
    float from, to;
    float start, length;
    float vibratoHz, vibratoDepth;
    float gain;
};

struct CryVoice {
    std::array<Syllable, 3> syllables;
    int count;
    float lowPassHz;     // 0: none
    float breath;        // share of band-passed noise around the first syllable's pitch
};

// In species order: Bat, Bee, Bulb, Charm, Eve, Gloomer, Whisp, Rat, Waterboy.
constexpr std::array<CryVoice, 9> kCries = {{
    // Bat: two fast, very high squeaks.
    {{{{Wave::Square, 2400, 3400, 0.0f, 0.06f, 0, 0, 0.3f}, {Wave::Square, 2600, 3800, 0.09f, 0.06f, 0, 0, 0.3f}}}, 2, 6000, 0.0f},
    // Bee: a buzzing saw with a fast wobble.
    {{{{Wave::Saw, 210, 240, 0.0f, 0.45f, 28, 0.04f, 0.4f}}}, 1, 2200, 0.1f},
    // Bulb: a low round plop that rises, then a smaller one.
    {{{{Wave::Sine, 160, 420, 0.0f, 0.16f, 0, 0, 0.8f}, {Wave::Sine, 220, 520, 0.2f, 0.12f, 0, 0, 0.6f}}}, 2, 0, 0.0f},
    // Charm: a warm rising call with a crackle of fire.
    {{{{Wave::Triangle, 440, 880, 0.0f, 0.3f, 6, 0.02f, 0.6f}}}, 1, 0, 0.35f},
    // Eve: a sweet two-note chirp, up a fifth.
    {{{{Wave::Sine, 880, 900, 0.0f, 0.12f, 0, 0, 0.6f}, {Wave::Sine, 1320, 1350, 0.14f, 0.18f, 5, 0.01f, 0.6f}}}, 2, 0, 0.0f},
    // Gloomer: a slow, low moan that sinks.
    {{{{Wave::Triangle, 196, 130, 0.0f, 0.7f, 3, 0.03f, 0.7f}}}, 1, 900, 0.05f},
    // Whisp: an airy whistle that glides up and back down.
    {{{{Wave::Sine, 1000, 1600, 0.0f, 0.25f, 7, 0.01f, 0.35f}, {Wave::Sine, 1600, 900, 0.25f, 0.25f, 7, 0.01f, 0.35f}}}, 2, 0, 0.6f},
    // Rat: three quick nasal squeaks.
    {{{{Wave::Square, 1500, 1900, 0.0f, 0.05f, 0, 0, 0.25f}, {Wave::Square, 1500, 1900, 0.08f, 0.05f, 0, 0, 0.25f},
       {Wave::Square, 1700, 2200, 0.16f, 0.07f, 0, 0, 0.25f}}}, 3, 3500, 0.0f},
    // Waterboy: a bubbling warble.
    {{{{Wave::Sine, 400, 700, 0.0f, 0.35f, 14, 0.08f, 0.6f}, {Wave::Sine, 600, 350, 0.3f, 0.2f, 14, 0.08f, 0.5f}}}, 2, 0, 0.15f},
}};

}  // namespace

namespace SoundRecipes {

std::vector<float> Cry(int speciesIndex) {
    const CryVoice& v = kCries[static_cast<size_t>(speciesIndex) % kCries.size()];
    std::vector<float> b;
    for (int i = 0; i < v.count; ++i) {
        const Syllable& s = v.syllables[static_cast<size_t>(i)];
        Tone t;
        t.wave = s.wave;
        t.frequency = s.from;
        t.endFrequency = s.to;
        t.start = s.start;
        const float attack = s.length * 0.15f;
        t.envelope = Envelope{attack, s.length * 0.25f, s.length * 0.6f};
        t.vibratoHz = s.vibratoHz;
        t.vibratoDepth = s.vibratoDepth;
        t.gain = s.gain;
        Synth::AddTone(b, t);
    }
    if (v.lowPassHz > 0.0f) Synth::LowPass(b, v.lowPassHz);
    if (v.breath > 0.0f) {
        std::vector<float> air;
        Tone n;
        n.wave = Wave::Noise;
        n.envelope = Envelope{0.02f, 0.0f, v.syllables[0].length};
        n.gain = v.breath;
        n.seed = 900u + static_cast<uint32_t>(speciesIndex);
        Synth::AddTone(air, n);
        Synth::BandPass(air, v.syllables[0].from * 1.5f, 1.0f);
        Synth::MixInto(b, air);
    }
    Synth::Normalise(b, 0.6f);
    return b;
}

}  // namespace SoundRecipes
