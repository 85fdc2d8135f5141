// MusicRecipes.cpp -- the two music loops, written as notes: a calm one for the world, a fast one
// for fights.
#include "audio/SoundRecipes.h"
#include "platform/audio/Synth.h"

using Synth::Envelope;
using Synth::Note;
using Synth::Tone;
using Synth::Wave;

namespace {

Tone Voice(Wave w, Envelope e, float gain) {
    Tone t;
    t.wave = w;
    t.envelope = e;
    t.gain = gain;
    return t;
}

// One chord per bar of `beatsPerBar`: its three notes held for the bar.
std::vector<Note> Chords(const std::vector<std::vector<float>>& chords, float beatsPerBar, float gain) {
    std::vector<Note> notes;
    for (size_t bar = 0; bar < chords.size(); ++bar)
        for (float midi : chords[bar]) notes.push_back(Note{midi, bar * beatsPerBar, beatsPerBar, gain});
    return notes;
}

}  // namespace

namespace SoundRecipes {

// C major, four bars of 4/4 at 84 bpm: C, A minor, F, G under a pentatonic tune.
std::vector<float> WorldLoop() {
    constexpr float kBpm = 84.0f;
    std::vector<float> b = Synth::Beats(16.0f, kBpm);
    Synth::AddPart(b, Chords({{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, 4.0f, 1.0f), kBpm,
                   Voice(Wave::Triangle, Envelope{0.4f, 0.0f, 1.2f}, 0.09f));
    Synth::AddPart(b, {{36, 0, 2}, {43, 2, 2}, {33, 4, 2}, {40, 6, 2}, {29, 8, 2}, {36, 10, 2}, {31, 12, 2}, {38, 14, 2}},
                   kBpm, Voice(Wave::Sine, Envelope{0.02f, 0.0f, 0.6f}, 0.3f));
    Synth::AddPart(b,
                   {{76, 0, 1}, {79, 1, 1}, {81, 2, 1.5f}, {79, 3.5f, 0.5f}, {76, 4, 1}, {72, 5, 1}, {74, 6, 2},
                    {72, 8, 1}, {69, 9, 1}, {72, 10, 1.5f}, {74, 11.5f, 0.5f}, {79, 12, 1}, {76, 13, 1}, {74, 14, 2}},
                   kBpm, Voice(Wave::Sine, Envelope{0.01f, 0.0f, 0.5f}, 0.16f));
    Synth::LowPass(b, 5000.0f);
    Synth::Normalise(b, 0.45f);
    return b;
}

// A minor, four bars of 4/4 at 140 bpm: A minor, F, G, E with driving eighths and drums.
std::vector<float> FightLoop() {
    constexpr float kBpm = 140.0f;
    std::vector<float> b = Synth::Beats(16.0f, kBpm);
    const float roots[4] = {33, 29, 31, 28};
    std::vector<Note> bass;
    for (int bar = 0; bar < 4; ++bar)
        for (int eighth = 0; eighth < 8; ++eighth)
            bass.push_back(Note{roots[bar] + (eighth % 4 == 3 ? 12.0f : 0.0f), bar * 4 + eighth * 0.5f, 0.45f, 1.0f});
    std::vector<float> low = Synth::Beats(16.0f, kBpm);
    Synth::AddPart(low, bass, kBpm, Voice(Wave::Saw, Envelope{0.005f, 0.0f, 0.12f}, 0.22f));
    Synth::LowPass(low, 900.0f);
    Synth::MixInto(b, low);
    Synth::AddPart(b, Chords({{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 56, 59}}, 4.0f, 1.0f), kBpm,
                   Voice(Wave::Square, Envelope{0.05f, 0.0f, 0.3f}, 0.035f));
    Synth::AddPart(b,
                   {{69, 0, 0.5f}, {72, 0.5f, 0.5f}, {76, 1, 1}, {74, 2, 0.5f}, {72, 2.5f, 0.5f}, {69, 3, 1},
                    {65, 4, 0.5f}, {69, 4.5f, 0.5f}, {72, 5, 1}, {74, 6, 1}, {72, 7, 1},
                    {71, 8, 0.5f}, {74, 8.5f, 0.5f}, {79, 9, 1}, {77, 10, 0.5f}, {76, 10.5f, 0.5f}, {74, 11, 1},
                    {76, 12, 1}, {71, 13, 1}, {68, 14, 1}, {71, 15, 1}},
                   kBpm, Voice(Wave::Triangle, Envelope{0.005f, 0.0f, 0.2f}, 0.14f));
    // Kick on every beat, a noise hat on the off-beats.
    std::vector<Note> kicks, hats;
    for (int beat = 0; beat < 16; ++beat) {
        kicks.push_back(Note{36, static_cast<float>(beat), 0.2f, 1.0f});
        hats.push_back(Note{60, beat + 0.5f, 0.08f, 1.0f});
    }
    Tone kick = Voice(Wave::Sine, Envelope{0.002f, 0.0f, 0.15f}, 0.45f);
    kick.frequency = Synth::NoteHz(36);
    kick.endFrequency = kick.frequency * 0.4f;
    Synth::AddPart(b, kicks, kBpm, kick);
    std::vector<float> hat = Synth::Beats(16.0f, kBpm);
    Synth::AddPart(hat, hats, kBpm, Voice(Wave::Noise, Envelope{0.001f, 0.0f, 0.05f}, 0.12f));
    Synth::HighPass(hat, 6000.0f);
    Synth::MixInto(b, hat);
    Synth::Normalise(b, 0.45f);
    return b;
}

}  // namespace SoundRecipes
