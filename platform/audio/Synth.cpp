// Synth.cpp -- oscillators and filters over plain float buffers at the mixer's rate.
#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kInvRate = 1.0f / kRate;

// xorshift32: the noise of a tone repeats for its seed.
float NextNoise(uint32_t& state) {
    // The state must never be 0: shifts and xors of 0 give 0, and the noise would stick at -1.
    // AddTone swaps a seed of 0 for 1 for this reason.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Scales the 32-bit state to about -1 to 1: a state of 1 lands near -1, the largest near 1.
    return static_cast<float>(state) * (2.0f / 4294967295.0f) - 1.0f;
}

// One period of sine in a table, read with linear interpolation (error below 1e-6): the music's
// millions of samples would spend most of their time in std::sin.
constexpr size_t kSineSize = 4096;

const std::array<float, kSineSize + 1>& SineTable() {
    // Built once, on the first call. The entry past the last repeats the end of the period, so
    // that Sine can read t[i + 1] from the final cell without wrapping.
    static const std::array<float, kSineSize + 1> table = [] {
        std::array<float, kSineSize + 1> t{};
        for (size_t i = 0; i <= kSineSize; ++i)
            t[i] = static_cast<float>(std::sin(6.283185307179586 * static_cast<double>(i) / kSineSize));
        return t;
    }();
    return table;
}

float Sine(float phase) {
    const float x = phase * static_cast<float>(kSineSize);
    // The phase must not be negative. The min keeps a phase of exactly 1 in the last cell: x =
    // 4096 gives i = 4095 and f = 1, which reads t[4096].
    const size_t i = std::min(static_cast<size_t>(x), kSineSize - 1);
    const float f = x - static_cast<float>(i);
    const auto& t = SineTable();
    return t[i] + (t[i + 1] - t[i]) * f;
}

float Fraction(float x) { return x - std::floor(x); }

float Oscillator(Wave wave, float phase, float duty) {
    switch (wave) {
    case Wave::Sine: return Sine(phase);
    case Wave::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::Square: return phase < duty ? 1.0f : -1.0f;
    case Wave::Saw: return 2.0f * phase - 1.0f;
    // AddTone draws noise from NextNoise, which needs a state kept between samples, and does not
    // come here for it.
    case Wave::Noise: return 0.0f;
    }
    return 0.0f;
}

}  // namespace

void AddTone(std::vector<float>& buffer, const Tone& tone, bool wrap) {
    const size_t first = static_cast<size_t>(std::max(0.0f, tone.start) * kRate);
    const size_t count = static_cast<size_t>(tone.envelope.length() * kRate);
    // The empty check also guards the modulo by buffer.size() below.
    if (count == 0 || (wrap && buffer.empty())) return;
    if (!wrap && buffer.size() < first + count) buffer.resize(first + count, 0.0f);
    const float f0 = tone.frequency;
    // Without a glide f1 equals f0, so the ratio below is exp(0) = 1 and the pitch holds. The
    // frequency must be above 0 for the logarithm.
    const float f1 = tone.endFrequency > 0.0f ? tone.endFrequency : f0;
    // The exponential glide as one ratio per sample, in double so that a long note ends on pitch.
    const double ratio = std::exp(std::log(static_cast<double>(f1) / f0) / static_cast<double>(count));
    // Going from 440 to 880 Hz over 1000 samples multiplies this by about 1.000693 each time.
    double glided = f0;
    uint32_t noise = tone.seed ? tone.seed : 1;
    float phase = 0.0f;
    // The envelope in samples: a linear rise, the hold, then (1 - x)^2 over the release.
    const size_t rise = static_cast<size_t>(tone.envelope.attack * kRate);
    // Each stage is cut to whole samples separately, so their sum can fall short of count; the
    // clamp on x below keeps such extra samples silent.
    const size_t fall_from = rise + static_cast<size_t>(tone.envelope.hold * kRate);
    const float rise_step = rise > 0 ? 1.0f / static_cast<float>(rise) : 1.0f;
    // The floor of one sample avoids a division by zero when there is no release.
    const float fall_step = 1.0f / std::max(1.0f, tone.envelope.release * kRate);
    // A start beyond the loop's end folds back into it: sample 2300 of a 1000-sample buffer
    // becomes 300.
    size_t at = wrap ? first % buffer.size() : first;
    for (size_t i = 0; i < count; ++i, glided *= ratio) {
        float f = static_cast<float>(glided);
        // Vibrato bends only this sample's f, never glided, so the glide still ends on pitch. A
        // depth of 0.01 at 440 Hz swings between 435.6 and 444.4 Hz.
        if (tone.vibratoDepth > 0.0f)
            f *= 1.0f + tone.vibratoDepth * Sine(Fraction(tone.vibratoHz * static_cast<float>(i) * kInvRate));
        float level = 1.0f;
        if (i < rise) {
            level = static_cast<float>(i) * rise_step;
        } else if (i >= fall_from) {
            // A release of 4 samples gives levels 1, 0.5625, 0.25 and 0.0625.
            const float x = 1.0f - static_cast<float>(i - fall_from) * fall_step;
            level = x > 0.0f ? x * x : 0.0f;
        }
        const float s = tone.wave == Wave::Noise ? NextNoise(noise) : Oscillator(tone.wave, phase, tone.duty);
        // Below the sample rate a step is less than one period: one subtraction keeps [0, 1).
        phase += f * kInvRate;
        if (phase >= 1.0f) phase -= 1.0f;
        buffer[at] += s * tone.gain * level;
        if (++at == buffer.size()) at = 0;   // only a wrapped tone reaches the end of the buffer
    }
}

void MixInto(std::vector<float>& buffer, const std::vector<float>& source, float startSeconds) {
    const size_t first = static_cast<size_t>(std::max(0.0f, startSeconds) * kRate);
    // The source must be a different vector: growing the buffer would otherwise move the loop's
    // own end.
    if (buffer.size() < first + source.size()) buffer.resize(first + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) buffer[first + i] += source[i];
}

void LowPass(std::vector<float>& buffer, float cutoffHz) {
    // The share of the gap to the input that y closes per sample. With the cutoff at a tenth of
    // the rate, a is about 0.467, and a steady input of 1 comes out as 0.467, then 0.715.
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
        // What the low-pass follows is taken away, so a constant offset dies out while fast
        // changes stay.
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
        // There is no x1 term because this filter's middle feed-forward coefficient is 0; x1 is
        // kept only to become x2. The input must be saved in x1 before s is overwritten.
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
    // Silence leaves here, before the division by its peak.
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
        // The voice's glide is kept as an interval, not as a fixed end pitch: a voice going from
        // 440 to 220 Hz takes a 660 Hz note to 330.
        if (voice.endFrequency > 0.0f) t.endFrequency = t.frequency * voice.endFrequency / voice.frequency;
        t.start = n.beat * beat_seconds;
        // At 120 bpm a one-beat note lasts 0.5 s; an attack of 0.005 and a release of 0.2 leave
        // 0.295 to hold. A note shorter than attack plus release gets no hold and sounds longer
        // than written.
        t.envelope.hold = std::max(0.0f, n.beats * beat_seconds - voice.envelope.attack - voice.envelope.release);
        t.gain = voice.gain * n.gain;
        // Shifts the noise by start time, so repeated hits differ yet every build is the same:
        // beat 1.5 adds 24.
        t.seed = voice.seed + static_cast<uint32_t>(n.beat * 16.0f);
        // Wrapping never grows the buffer, so it must already have the loop's length, as Beats
        // returns it.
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
