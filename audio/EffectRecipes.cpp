// EffectRecipes.cpp -- footsteps, blocks, moves, catching, battle, rewards and interface sounds.
#include <array>
#include <cstdint>
#include <utility>

#include "audio/SoundRecipes.h"
#include "platform/audio/Synth.h"

using Synth::Envelope;
using Synth::Tone;
using Synth::Wave;

namespace {

using Buffer = std::vector<float>;

// Fills a Tone in one expression, so that a recipe can build it inside a call. Seed and vibrato
// are not parameters and keep Tone's defaults; Noise and the shield set them on the returned tone.
Tone Osc(Wave w, float hz, float end, float start, Envelope e, float gain) {
    Tone t;
    t.wave = w;
    t.frequency = hz;
    t.endFrequency = end;
    t.start = start;
    t.envelope = e;
    t.gain = gain;
    return t;
}

// A burst of noise through a band: the body of every step, crunch and blast.
Buffer Noise(float length, float attack, float centre, float q, uint32_t seed, float gain = 1.0f) {
    Buffer b;
    // The first and last envelope parts add up to length, so a longer attack shortens the fade and
    // not the burst: length 0.35 with attack 0.12 leaves 0.23. An attack above length would make
    // the last part negative.
    Tone t = Osc(Wave::Noise, 1.0f, 0.0f, 0.0f, Envelope{attack, 0.0f, length - attack}, gain);
    t.seed = seed;
    Synth::AddTone(b, t);
    // The gain was applied before this filter, which takes away level too, so the burst's loudness
    // is settled only when a caller normalises the mix.
    Synth::BandPass(b, centre, q);
    return b;
}

// Every recipe ends here. Gains inside a recipe therefore set only the balance between its layers,
// while peak sets its level against other sounds: 0.85 for the fireball's blast, 0.4 for a click.
// A layer added after this step could exceed the peak.
Buffer Finish(Buffer b, float peak = 0.8f) {
    Synth::Normalise(b, peak);
    return b;
}

// A body of band-passed noise under one tone: thuds, hits and the fireball's roar.
Buffer NoiseUnderTone(Buffer noise, const Tone& tone, float peak) {
    // The noise has already been through its band, so the filter does not touch the tone. A band
    // around 500 Hz would weaken the landing's thump, which falls from 110 to 55 Hz.
    Synth::AddTone(noise, tone);
    return Finish(std::move(noise), peak);
}

// A tone through a low-pass with a burst of noise over it: the jump, the cone's blast.
Buffer ToneUnderNoise(const Tone& tone, float lowPassHz, const Buffer& noise, float peak) {
    Buffer b;
    Synth::AddTone(b, tone);
    // Must come before the noise is mixed in, or it would dull the noise too: the cone hit cuts
    // its tone at 1800 Hz while its noise sits around 2500 Hz.
    Synth::LowPass(b, lowPassHz);
    Synth::MixInto(b, noise);
    return Finish(std::move(b), peak);
}

// Footsteps: a short thump for the heel and a filtered scuff whose colour is the ground's.
Buffer Step(float centre, float q, float thumpHz, float length, uint32_t seed) {
    Buffer b = Noise(length, 0.004f, centre, q, seed);
    // The thump drops to 0.6 of its pitch, on grass from 90 to 54 Hz, and its length does not
    // follow that of the scuff.
    Synth::AddTone(b, Osc(Wave::Sine, thumpHz, thumpHz * 0.6f, 0.0f, Envelope{0.002f, 0.0f, 0.06f}, 0.35f));
    return Finish(b, 0.55f);
}

// Has no heel thump. The noise lasts 0.22, long enough to cover both bubbles, the later of which
// ends at 0.155.
Buffer WaterStep(uint32_t seed) {
    Buffer b = Noise(0.22f, 0.01f, 1400.0f, 0.8f, seed);
    // Two bubbles rising in pitch.
    Synth::AddTone(b, Osc(Wave::Sine, 500.0f, 1100.0f, 0.03f, Envelope{0.005f, 0.0f, 0.07f}, 0.25f));
    Synth::AddTone(b, Osc(Wave::Sine, 700.0f, 1500.0f, 0.09f, Envelope{0.005f, 0.0f, 0.06f}, 0.2f));
    return Finish(b, 0.5f);
}

// Breaking: a crunch of noise and a falling knock; placing: a single firmer knock.
struct BlockVoice {
    // One record serves both Break and Place, so a change here alters both sounds of a material;
    // only length is read by Break alone.
    float centre, q, knockHz, length;
    uint32_t seed;
};

// For stone this gives a burst of 0.25 around 2200 Hz, a second of 0.175 around 1760 Hz and a
// knock falling from 220 to 110 Hz.
Buffer Break(const BlockVoice& v) {
    Buffer b = Noise(v.length, 0.003f, v.centre, v.q, v.seed);
    // Takes a seed of its own so that the two layers are not fed the same one.
    Buffer second = Noise(v.length * 0.7f, 0.003f, v.centre * 0.8f, v.q, v.seed + 7);
    Synth::MixInto(b, second, 0.05f);
    Synth::AddTone(b, Osc(Wave::Triangle, v.knockHz, v.knockHz * 0.5f, 0.0f, Envelope{0.002f, 0.0f, 0.12f}, 0.5f));
    return Finish(b, 0.75f);
}

Buffer Place(const BlockVoice& v) {
    // Here the knock leads and the noise is only its edge. For stone the noise sits around 1320 Hz
    // and the knock falls from 264 to 198 Hz, a smaller drop than in Break.
    Buffer b = Noise(0.08f, 0.002f, v.centre * 0.6f, v.q, v.seed + 3, 0.6f);
    Synth::AddTone(b, Osc(Wave::Sine, v.knockHz * 1.2f, v.knockHz * 0.9f, 0.0f, Envelope{0.002f, 0.0f, 0.1f}, 0.8f));
    return Finish(b, 0.7f);
}

Buffer Glass(bool breaking) {
    Buffer b = Noise(breaking ? 0.35f : 0.12f, 0.002f, 5000.0f, 1.5f, 77);
    const std::array<float, 4> shards = {2637.0f, 3136.0f, 3951.0f, 4699.0f};
    // Placing rings the first shard alone. Breaking rings all four, 0.03 apart; the last starts at
    // 0.09 and ends at 0.341, just inside the 0.35 of noise.
    for (size_t i = 0; i < (breaking ? shards.size() : 1); ++i)
        Synth::AddTone(b, Osc(Wave::Sine, shards[i], 0.0f, 0.03f * static_cast<float>(i),
                              Envelope{0.001f, 0.0f, 0.25f}, 0.25f));
    return Finish(b, 0.6f);
}

// A rising or falling run of notes with a bell-like tone: stings and chimes.
Buffer Arpeggio(const std::vector<float>& midi, float gap, float ring, Wave w, float gain) {
    Buffer b;
    for (size_t i = 0; i < midi.size(); ++i) {
        const float hz = Synth::NoteHz(midi[i]);
        // Position in the list sets the start, so the order of the notes alone makes a run rise or
        // fall. Notes overlap when ring exceeds gap: in CatchSuccess the first still sounds when
        // the fourth starts at 0.27.
        const float at = gap * static_cast<float>(i);
        Synth::AddTone(b, Osc(w, hz, 0.0f, at, Envelope{0.004f, 0.0f, ring}, gain));
        // An octave above the note and gone in half the time, so it colours the start and leaves
        // the plain pitch to fade.
        Synth::AddTone(b, Osc(Wave::Sine, hz * 2.0f, 0.0f, at, Envelope{0.002f, 0.0f, ring * 0.5f}, gain * 0.3f));
    }
    return Finish(b, 0.7f);
}

// Glass has no record in this table because its shards do not fit the knock model; it goes through
// Glass instead.
constexpr BlockVoice kGrass{900.0f, 0.7f, 140.0f, 0.22f, 11};
constexpr BlockVoice kStone{2200.0f, 1.2f, 220.0f, 0.25f, 12};
constexpr BlockVoice kSand{3200.0f, 0.5f, 120.0f, 0.28f, 13};
constexpr BlockVoice kWood{700.0f, 2.0f, 300.0f, 0.2f, 14};
constexpr BlockVoice kPlant{4200.0f, 0.6f, 400.0f, 0.15f, 15};

}  // namespace

namespace SoundRecipes {

// Synthesises the sound anew on each call and keeps nothing, so a caller that plays it often
// should hold on to the buffer.
std::vector<float> Effect(Sfx s) {
    switch (s) {
    case Sfx::StepGrass: return Step(700.0f, 0.6f, 90.0f, 0.13f, 101);
    case Sfx::StepStone: return Step(2600.0f, 2.5f, 160.0f, 0.08f, 102);
    case Sfx::StepSand: return Step(3800.0f, 0.4f, 70.0f, 0.17f, 103);
    case Sfx::StepWater: return WaterStep(104);
    case Sfx::BreakGrass: return Break(kGrass);
    case Sfx::BreakStone: return Break(kStone);
    case Sfx::BreakSand: return Break(kSand);
    case Sfx::BreakWood: return Break(kWood);
    case Sfx::BreakPlant: return Break(kPlant);
    case Sfx::BreakGlass: return Glass(true);
    case Sfx::PlaceGrass: return Place(kGrass);
    case Sfx::PlaceStone: return Place(kStone);
    case Sfx::PlaceSand: return Place(kSand);
    case Sfx::PlaceWood: return Place(kWood);
    case Sfx::PlacePlant: return Place(kPlant);
    case Sfx::PlaceGlass: return Glass(false);
    case Sfx::Jump:
        return ToneUnderNoise(Osc(Wave::Square, 220.0f, 520.0f, 0.0f, Envelope{0.005f, 0.03f, 0.1f}, 0.25f), 2500.0f,
                              Noise(0.08f, 0.005f, 1500.0f, 0.6f, 201, 0.4f), 0.5f);
    case Sfx::Land:
        return NoiseUnderTone(Noise(0.15f, 0.002f, 500.0f, 0.7f, 202),
                              Osc(Wave::Sine, 110.0f, 55.0f, 0.0f, Envelope{0.002f, 0.0f, 0.14f}, 0.8f), 0.6f);
    case Sfx::Splash: {
        Buffer b = Noise(0.5f, 0.01f, 1800.0f, 0.5f, 203);
        // Each bubble starts later and higher than the one before: the first glides from 400 to
        // 900 Hz at 0.05, the fifth from 1000 to 1900 Hz at 0.29.
        for (int i = 0; i < 5; ++i)
            Synth::AddTone(b, Osc(Wave::Sine, 400.0f + 150.0f * i, 900.0f + 250.0f * i, 0.05f + 0.06f * i,
                                  Envelope{0.004f, 0.0f, 0.06f}, 0.2f));
        return Finish(b, 0.6f);
    }
    case Sfx::BallThrow: {
        // A whoosh: noise swept upward through a narrow band, rising and fading.
        Buffer b = Noise(0.35f, 0.12f, 1200.0f, 1.2f, 301);
        // Noise cannot move its centre, so the upward sweep is suggested by this second band, an
        // octave above the first.
        Buffer high = Noise(0.25f, 0.1f, 2400.0f, 1.5f, 302, 0.6f);
        Synth::MixInto(b, high, 0.08f);
        return Finish(b, 0.5f);
    }
    case Sfx::BallHit: {
        Buffer b;
        Synth::AddTone(b, Osc(Wave::Sine, 660.0f, 330.0f, 0.0f, Envelope{0.001f, 0.0f, 0.18f}, 0.7f));
        Synth::AddTone(b, Osc(Wave::Triangle, 1320.0f, 990.0f, 0.0f, Envelope{0.001f, 0.0f, 0.08f}, 0.3f));
        Synth::MixInto(b, Noise(0.05f, 0.001f, 3000.0f, 1.0f, 303, 0.5f));
        return Finish(b, 0.7f);
    }
    case Sfx::CatchSuccess: return Arpeggio({72, 76, 79, 84}, 0.09f, 0.45f, Wave::Triangle, 0.5f);
    case Sfx::CatchFailure: return Arpeggio({67, 63, 60}, 0.14f, 0.35f, Wave::Square, 0.2f);
    case Sfx::HitMelee:
        return NoiseUnderTone(Noise(0.12f, 0.001f, 900.0f, 1.0f, 401),
                              Osc(Wave::Sine, 180.0f, 70.0f, 0.0f, Envelope{0.001f, 0.0f, 0.12f}, 0.9f), 0.75f);
    case Sfx::HitArea:
        return NoiseUnderTone(Noise(0.4f, 0.005f, 400.0f, 0.6f, 402),
                              Osc(Wave::Sine, 90.0f, 40.0f, 0.0f, Envelope{0.004f, 0.05f, 0.3f}, 0.9f), 0.8f);
    case Sfx::HitCone:
        return ToneUnderNoise(Osc(Wave::Saw, 300.0f, 150.0f, 0.0f, Envelope{0.003f, 0.04f, 0.15f}, 0.3f), 1800.0f,
                              Noise(0.2f, 0.003f, 2500.0f, 0.8f, 403, 0.6f), 0.7f);
    case Sfx::FireballCast:
        return NoiseUnderTone(Noise(0.45f, 0.15f, 800.0f, 0.8f, 404),
                              Osc(Wave::Sine, 200.0f, 600.0f, 0.0f, Envelope{0.1f, 0.1f, 0.25f}, 0.4f), 0.6f);
    case Sfx::FireballBlast: {
        Buffer b = Noise(0.7f, 0.002f, 300.0f, 0.5f, 405);
        Synth::MixInto(b, Noise(0.3f, 0.001f, 1500.0f, 0.7f, 406, 0.6f));
        Synth::AddTone(b, Osc(Wave::Sine, 70.0f, 30.0f, 0.0f, Envelope{0.002f, 0.05f, 0.5f}, 1.0f));
        return Finish(b, 0.85f);
    }
    case Sfx::Shield: {
        Buffer b;
        Tone hum = Osc(Wave::Triangle, 330.0f, 0.0f, 0.0f, Envelope{0.05f, 0.15f, 0.3f}, 0.4f);
        // Only the hum wavers; the tone added next is steady and a fifth above it, 495 to 330 Hz.
        hum.vibratoHz = 9.0f;
        hum.vibratoDepth = 0.02f;
        Synth::AddTone(b, hum);
        Synth::AddTone(b, Osc(Wave::Sine, 495.0f, 0.0f, 0.02f, Envelope{0.05f, 0.1f, 0.3f}, 0.3f));
        return Finish(b, 0.55f);
    }
    case Sfx::Stun: {
        // Three little bird-like chirps circling.
        Buffer b;
        // The chirps start 0.12 apart and last 0.105 each, which leaves a short gap that keeps
        // them separate.
        for (int i = 0; i < 3; ++i)
            Synth::AddTone(b, Osc(Wave::Sine, 1800.0f, 2600.0f, 0.12f * i, Envelope{0.005f, 0.02f, 0.08f}, 0.4f));
        Synth::AddTone(b, Osc(Wave::Triangle, 300.0f, 200.0f, 0.0f, Envelope{0.005f, 0.0f, 0.2f}, 0.3f));
        return Finish(b, 0.55f);
    }
    case Sfx::Win: return Arpeggio({67, 72, 76, 79, 84}, 0.11f, 0.6f, Wave::Triangle, 0.5f);
    case Sfx::Lose: return Arpeggio({64, 60, 57, 52}, 0.2f, 0.55f, Wave::Triangle, 0.5f);
    case Sfx::Coin: return Arpeggio({88, 95}, 0.07f, 0.3f, Wave::Square, 0.15f);
    case Sfx::Award: return Arpeggio({76, 81, 85, 88}, 0.06f, 0.5f, Wave::Sine, 0.5f);
    case Sfx::Click: {
        Buffer b;
        Synth::AddTone(b, Osc(Wave::Sine, 1800.0f, 1200.0f, 0.0f, Envelope{0.001f, 0.0f, 0.03f}, 0.6f));
        return Finish(b, 0.4f);
    }
    case Sfx::PanelOpen: {
        Buffer b;
        Synth::AddTone(b, Osc(Wave::Triangle, 440.0f, 880.0f, 0.0f, Envelope{0.01f, 0.0f, 0.12f}, 0.5f));
        return Finish(b, 0.4f);
    }
    // The opening glide reversed, with the same envelope and gain; change the two together to keep
    // them a pair.
    case Sfx::PanelClose: {
        Buffer b;
        Synth::AddTone(b, Osc(Wave::Triangle, 880.0f, 440.0f, 0.0f, Envelope{0.01f, 0.0f, 0.12f}, 0.5f));
        return Finish(b, 0.4f);
    }
    case Sfx::LoadingDone: return Arpeggio({60, 64, 67, 72}, 0.08f, 0.8f, Wave::Sine, 0.5f);
    // A value without a recipe gives an empty buffer that skips Finish. With this default in
    // place, compilers do not usually warn about a new Sfx that has no case.
    default: return {};
    }
}

}  // namespace SoundRecipes
