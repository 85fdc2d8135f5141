// Mixer.cpp -- voice budget, stealing, music cross-fade and the per-block sum.
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/AudioClip.h"

namespace {

float Loudness(StereoGain g) { return std::max(g.left, g.right); }

}  // namespace

Mixer::Mixer(int voices) : voices_(static_cast<size_t>(std::max(1, voices))) {}

bool Mixer::Play(const AudioClip& clip, StereoGain gain, AudioBus bus) {
    if (clip.empty()) return true;
    Command c;
    c.kind = Command::Kind::Play;
    c.clip = &clip;
    c.gain = gain;
    c.bus = bus;
    return queue_.TryPush(c);
}

bool Mixer::SetMusic(const AudioClip* clip) {
    Command c;
    c.kind = Command::Kind::Music;
    c.clip = clip && !clip->empty() ? clip : nullptr;
    return queue_.TryPush(c);
}

bool Mixer::StopAll() {
    Command c;
    c.kind = Command::Kind::StopAll;
    return queue_.TryPush(c);
}

void Mixer::SetMasterVolume(float v) { master_.store(ClampVolume(v), std::memory_order_relaxed); }
void Mixer::SetEffectsVolume(float v) { effects_.store(ClampVolume(v), std::memory_order_relaxed); }
void Mixer::SetMusicVolume(float v) { music_volume_.store(ClampVolume(v), std::memory_order_relaxed); }

int Mixer::activeVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

const AudioClip* Mixer::musicPlaying() const {
    const MusicVoice& m = music_[music_current_];
    return m.target > 0.0f ? m.clip : nullptr;
}

void Mixer::Apply(const Command& c) {
    switch (c.kind) {
    case Command::Kind::Play: Start(c); break;
    case Command::Kind::Music: StartMusic(c.clip); break;
    case Command::Kind::StopAll:
        for (Voice& v : voices_) v.clip = nullptr;
        break;
    }
}

// A free voice if there is one; else the quietest voice is stolen, and of equally quiet ones the
// oldest, so that a loud new sound never cuts a loud one while a faint one plays on.
void Mixer::Start(const Command& c) {
    Voice* slot = nullptr;
    for (Voice& v : voices_) {
        if (!v.clip) {
            slot = &v;
            break;
        }
        if (!slot) {
            slot = &v;
            continue;
        }
        const float lv = Loudness(v.gain), ls = Loudness(slot->gain);
        if (lv < ls || (lv == ls && v.order < slot->order)) slot = &v;
    }
    *slot = Voice{c.clip, 0, c.gain, c.bus, next_order_++};
}

void Mixer::StartMusic(const AudioClip* clip) {
    MusicVoice& current = music_[music_current_];
    if (clip && current.clip == clip) {
        current.target = 1.0f;   // coming back to a loop that was fading out
        return;
    }
    current.target = 0.0f;
    if (!clip) return;
    music_current_ = 1 - music_current_;
    MusicVoice& next = music_[music_current_];
    if (next.clip == clip) {
        // Back to the loop still fading out from the last change: it turns round where it is.
        next.target = 1.0f;
        return;
    }
    // The voice it takes over may still be fading out: that tail is cut, the new loop starts
    // from silence, so the step cannot be heard.
    next = MusicVoice{clip, 0, 0.0f, 1.0f};
}

void Mixer::MixVoice(Voice& v, float* out, int frames, float g0, float g1) {
    const AudioClip& clip = *v.clip;
    const uint32_t left = static_cast<uint32_t>(clip.samples.size()) - v.position;
    const int n = static_cast<int>(std::min<uint32_t>(left, static_cast<uint32_t>(frames)));
    const float* s = clip.samples.data() + v.position;
    const float step = frames > 0 ? (g1 - g0) / static_cast<float>(frames) : 0.0f;
    float g = g0;
    for (int i = 0; i < n; ++i, g += step) {
        out[2 * i] += s[i] * v.gain.left * g;
        out[2 * i + 1] += s[i] * v.gain.right * g;
    }
    v.position += static_cast<uint32_t>(n);
    if (v.position >= clip.samples.size()) v.clip = nullptr;
}

void Mixer::MixMusic(MusicVoice& m, float* out, int frames, float g0, float g1) {
    const AudioClip& clip = *m.clip;
    const uint32_t length = static_cast<uint32_t>(clip.samples.size());
    const float fade_step = 1.0f / (kCrossFadeSeconds * static_cast<float>(AudioClip::kSampleRate));
    const float step = frames > 0 ? (g1 - g0) / static_cast<float>(frames) : 0.0f;
    float g = g0;
    // The music is centred: each channel carries it at 1/sqrt(2), as an equal-power pan does.
    constexpr float kCentre = 0.70710678f;
    for (int i = 0; i < frames; ++i, g += step) {
        if (m.fade < m.target) m.fade = std::min(m.target, m.fade + fade_step);
        else if (m.fade > m.target) m.fade = std::max(m.target, m.fade - fade_step);
        const float s = clip.samples[m.position] * m.fade * g * kCentre;
        out[2 * i] += s;
        out[2 * i + 1] += s;
        if (++m.position >= length) m.position = 0;
    }
    if (m.fade <= 0.0f && m.target <= 0.0f) m.clip = nullptr;
}

void Mixer::Mix(float* out, int frames) {
    Command c;
    while (queue_.TryPop(c)) Apply(c);
    std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(std::max(0, frames)));
    if (frames <= 0) return;
    frames_mixed_.fetch_add(static_cast<uint64_t>(frames), std::memory_order_relaxed);
    if (suspended_.load(std::memory_order_relaxed)) return;

    const float master = master_.load(std::memory_order_relaxed);
    const float effects = master * effects_.load(std::memory_order_relaxed);
    const float music = master * music_volume_.load(std::memory_order_relaxed);
    const float fx0 = applied_effects_ < 0.0f ? effects : applied_effects_;
    const float mu0 = applied_music_ < 0.0f ? music : applied_music_;
    applied_effects_ = effects;
    applied_music_ = music;
    const bool paused = paused_.load(std::memory_order_relaxed);

    for (Voice& v : voices_) {
        if (!v.clip || (paused && v.bus == AudioBus::Effects)) continue;
        MixVoice(v, out, frames, fx0, effects);
    }
    if (!paused)
        for (MusicVoice& m : music_)
            if (m.clip) MixMusic(m, out, frames, mu0, music);

    if (muted_.load(std::memory_order_relaxed)) {
        std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
        return;
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}
