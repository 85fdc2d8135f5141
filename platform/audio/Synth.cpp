// Synth.cpp -- oscillators and filters over plain float buffers at the mixer's rate.
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace Synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// xorshift32: the noise of a tone repeats for its seed.
float NextNoise(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) * (2.0f / 4294967295.0f) - 1.0f;
}

float Oscillator(Wave wave, float phase, float duty) {
    switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::Square: return phase < duty ? 1.0f : -1.0f;
    case Wave::Saw: return 2.0f * phase - 1.0f;
    case Wave::Noise: return 0.0f;
    }
    return 0.0f;
}

}  // namespace

float Envelope::At(float t) const {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < hold) return 1.0f;
    t -= hold;
    if (t >= release) return 0.0f;
    const float x = 1.0f - t / release;
    return x * x;
}

void AddTone(std::vector<float>& buffer, const Tone& tone, bool wrap) {
    const size_t first = static_cast<size_t>(std::max(0.0f, tone.start) * kRate);
    const size_t count = static_cast<size_t>(tone.envelope.length() * kRate);
    if (count == 0 || (wrap && buffer.empty())) return;
    if (!wrap && buffer.size() < first + count) buffer.resize(first + count, 0.0f);
    const float f0 = tone.frequency;
    const float f1 = tone.endFrequency > 0.0f ? tone.endFrequency : f0;
    const float glide = std::log(f1 / f0);
    const float length = static_cast<float>(count);
    uint32_t noise = tone.seed ? tone.seed : 1;
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float f = f0 * std::exp(glide * static_cast<float>(i) / length);
        if (tone.vibratoDepth > 0.0f) f *= 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        const float s = tone.wave == Wave::Noise ? NextNoise(noise) : Oscillator(tone.wave, phase, tone.duty);
        phase += f / kRate;
        phase -= std::floor(phase);
        const size_t at = wrap ? (first + i) % buffer.size() : first + i;
        buffer[at] += s * tone.gain * tone.envelope.At(t);
    }
}

void MixInto(std::vector<float>& buffer, const std::vector<float>& source, float startSeconds) {
    const size_t first = static_cast<size_t>(std::max(0.0f, startSeconds) * kRate);
    if (buffer.size() < first + source.size()) buffer.resize(first + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) buffer[first + i] += source[i];
}

void LowPass(std::vector<float>& buffer, float cutoffHz) {
    const float a = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate);
    float y = 0.0f;
    for (float& s : buffer) {
        y += a * (s - y);
        s = y;
    }
}

void HighPass(std::vector<float>& buffer, float cutoffHz) {
    const float a = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate);
    float low = 0.0f;
    for (float& s : buffer) {
        low += a * (s - low);
        s -= low;
    }
}

void BandPass(std::vector<float>& buffer, float centreHz, float q) {
    // Constant 0 dB peak gain band-pass biquad.
    const float w = kTwoPi * centreHz / kRate;
    const float alpha = std::sin(w) / (2.0f * std::max(0.1f, q));
    const float a0 = 1.0f + alpha;
    const float b0 = alpha / a0, b2 = -alpha / a0;
    const float a1 = -2.0f * std::cos(w) / a0, a2 = (1.0f - alpha) / a0;
    float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
    for (float& s : buffer) {
        const float y = b0 * s + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = s;
        y2 = y1;
        y1 = y;
        s = y;
    }
}

void Normalise(std::vector<float>& buffer, float peak) {
    float most = 0.0f;
    for (float s : buffer) most = std::max(most, std::fabs(s));
    if (most <= 0.0f) return;
    const float k = peak / most;
    for (float& s : buffer) s *= k;
}

float NoteHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

void AddPart(std::vector<float>& buffer, const std::vector<Note>& notes, float bpm, const Tone& voice) {
    const float beat_seconds = 60.0f / bpm;
    for (const Note& n : notes) {
        Tone t = voice;
        t.frequency = NoteHz(n.midi);
        if (voice.endFrequency > 0.0f) t.endFrequency = t.frequency * voice.endFrequency / voice.frequency;
        t.start = n.beat * beat_seconds;
        t.envelope.hold = std::max(0.0f, n.beats * beat_seconds - voice.envelope.attack - voice.envelope.release);
        t.gain = voice.gain * n.gain;
        t.seed = voice.seed + static_cast<uint32_t>(n.beat * 16.0f);
        AddTone(buffer, t, true);
    }
}

std::vector<float> Beats(float beats, float bpm) {
    return std::vector<float>(static_cast<size_t>(beats * 60.0f / bpm * kRate), 0.0f);
}

AudioClip MakeClip(std::string name, std::vector<float> samples) {
    AudioClip c;
    c.name = std::move(name);
    c.samples = std::move(samples);
    return c;
}

}  // namespace Synth
