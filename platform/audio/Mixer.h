// Mixer.h -- sums one-shot voices and a cross-faded music pair into interleaved stereo floats.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioSpatial.h"
#include "platform/audio/SpscQueue.h"

struct AudioClip;

// A volume or gain clamped to [0, 1]; NaN reads as 0.
inline float ClampVolume(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Which volume a voice answers to. Interface sounds go with the effects but keep playing while
// the game is paused, so that the pause panel's own clicks are heard.
enum class AudioBus : uint8_t { Effects, Interface };

// Threads: the game thread calls Play, SetMusic, StopAll and the setters; one audio thread calls
// Mix. Commands cross over a fixed-size lock-free queue and the volumes are atomics, so Mix never
// allocates, locks or waits. Clips must outlive every voice that plays them (the game's clips
// live as long as the process).
class Mixer {
public:
    static constexpr int kDefaultVoices = 32;
    // Music cross-fade length, seconds.
    static constexpr float kCrossFadeSeconds = 1.5f;

    explicit Mixer(int voices = kDefaultVoices);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Game thread. False when the queue is full (the command is dropped).
    bool Play(const AudioClip& clip, StereoGain gain, AudioBus bus = AudioBus::Effects);
    // Cross-fades to `clip`, looped; null fades the music out. The loop already playing goes on.
    bool SetMusic(const AudioClip* clip);
    // Ends every one-shot at once; the music goes on.
    bool StopAll();

    // Game thread; each volume clamped to [0, 1]. A change ramps over the next mixed block.
    void SetMasterVolume(float v);
    void SetEffectsVolume(float v);
    void SetMusicVolume(float v);
    // Silence out; voices keep running (scripted runs, --mute).
    void SetMuted(bool muted) { muted_.store(muted, std::memory_order_relaxed); }
    // Game paused: effects and music hold where they are; interface sounds go on.
    void SetPaused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }
    // In the background: everything holds, silence out.
    void SetSuspended(bool suspended) { suspended_.store(suspended, std::memory_order_relaxed); }

    // Audio thread. Writes `frames` stereo frames (2 * frames floats, left first), clamped to
    // [-1, 1].
    void Mix(float* out, int frames);

    // Audio thread (or a test between Mix calls).
    int activeVoices() const;
    int voiceBudget() const { return static_cast<int>(voices_.size()); }
    const AudioClip* musicPlaying() const;   // the loop fading in or playing, null when none

    // Any thread: stereo frames mixed since construction (an output's liveness).
    uint64_t framesMixed() const { return frames_mixed_.load(std::memory_order_relaxed); }

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        uint32_t position = 0;
        StereoGain gain;
        AudioBus bus = AudioBus::Effects;
        uint64_t order = 0;   // start order: larger is newer
    };
    struct MusicVoice {
        const AudioClip* clip = nullptr;
        uint32_t position = 0;
        float fade = 0.0f;     // 0 silent to 1 full
        float target = 0.0f;   // where the fade heads
    };
    struct Command {
        enum class Kind : uint8_t { Play, Music, StopAll };
        Kind kind = Kind::Play;
        const AudioClip* clip = nullptr;
        StereoGain gain;
        AudioBus bus = AudioBus::Effects;
    };

    void Apply(const Command& c);
    void Start(const Command& c);
    void StartMusic(const AudioClip* clip);
    static void MixVoice(Voice& v, float* out, int frames, float g0, float g1);
    void MixMusic(MusicVoice& m, float* out, int frames, float g0, float g1);

    SpscQueue<Command, 256> queue_;
    std::vector<Voice> voices_;
    MusicVoice music_[2];
    int music_current_ = 0;
    uint64_t next_order_ = 1;
    std::atomic<float> master_{1.0f};
    std::atomic<float> effects_{1.0f};
    std::atomic<float> music_volume_{1.0f};
    std::atomic<bool> muted_{false};
    std::atomic<bool> paused_{false};
    std::atomic<bool> suspended_{false};
    std::atomic<uint64_t> frames_mixed_{0};
    // The bus gains the last block ended at (effects, music); negative before the first block,
    // which starts at its targets.
    float applied_effects_ = -1.0f;
    float applied_music_ = -1.0f;
};
