// Synth.h -- building sounds from code: oscillators, noise, envelopes, filters, notes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Synth {

enum class Wave : uint8_t { Sine, Triangle, Square, Saw, Noise };

// Linear attack to full, held, then a release that falls as (1 - x)^2, which sounds like a
// natural decay and still ends at exactly 0. Seconds.
struct Envelope {
    float attack = 0.005f;
    float hold = 0.0f;
    float release = 0.2f;
    float length() const { return attack + hold + release; }
};

struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440.0f;      // Hz at the start
    float endFrequency = 0.0f;     // Hz at the end, glided exponentially; 0: no glide
    float start = 0.0f;            // seconds into the buffer
    Envelope envelope;
    float gain = 0.5f;
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;     // fraction of the frequency
    float duty = 0.5f;             // square wave's high share
    uint32_t seed = 1;             // noise
};

// Samples per second: AudioClip::kSampleRate.
inline constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

// Adds `tone` into `buffer`, growing it to fit; with `wrap` the buffer keeps its size and what
// runs past its end is added at its start (a loop's last notes ring into its first beat).
void AddTone(std::vector<float>& buffer, const Tone& tone, bool wrap = false);
// Adds `source` into `buffer` from `startSeconds` on, growing it to fit.
void MixInto(std::vector<float>& buffer, const std::vector<float>& source, float startSeconds = 0.0f);

// One-pole filters, cutoff in Hz.
void LowPass(std::vector<float>& buffer, float cutoffHz);
void HighPass(std::vector<float>& buffer, float cutoffHz);
// Two-pole band-pass around `centreHz`; higher `q` is narrower.
void BandPass(std::vector<float>& buffer, float centreHz, float q);
// Scales so that the largest magnitude is `peak` (a silent buffer stays silent).
void Normalise(std::vector<float>& buffer, float peak);

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midi);

// A note of a part: MIDI number, start and length in beats, loudness.
struct Note {
    float midi = 60.0f;
    float beat = 0.0f;
    float beats = 1.0f;
    float gain = 1.0f;
};

// A part of a loop: every note is `voice` at the note's pitch and start, its envelope held for the
// note's length (less the release), times the note's gain. The buffer is `beats` long at `bpm`
// and wraps (see AddTone).
void AddPart(std::vector<float>& buffer, const std::vector<Note>& notes, float bpm, const Tone& voice);
// Silence of `beats` beats at `bpm`.
std::vector<float> Beats(float beats, float bpm);

AudioClip MakeClip(std::string name, std::vector<float> samples);

}  // namespace Synth
