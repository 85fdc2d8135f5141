// AudioSystem.h -- the audio service: listener, volumes, the mixer and the record of sounds.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "platform/audio/AudioSpatial.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PlayedSound.h"
#include "platform/core/EngineSystem.h"

struct AudioClip;

// The Audio facade talks to the newest AudioSystem alive. Every sound is recorded (headless this
// record is all there is; tests and the run report read it); it reaches the mixer only once an
// output device pulls from it (see SetOutputAttached). The listener follows the main camera at
// the start of every frame and after the late callbacks. Main thread only, except the mixer's Mix.
class AudioSystem : public EngineSystem {
public:
    // Entries the record keeps; older ones drop out (the counts by name keep everything).
    static constexpr size_t kRecordLimit = 4096;

    explicit AudioSystem(int voices = Mixer::kDefaultVoices);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();

    void BeginFrame() override;
    void AfterLateUpdate() override;
    void BeforeSceneUnload() override;
    void ApplicationPause(bool paused) override;

    // The facade's calls (see Audio.h).
    void PlayAt(const AudioClip& clip, Vector3 position, float gain);
    void PlayUi(const AudioClip& clip, float gain);
    void SetMusic(const AudioClip* clip);
    void SetMasterVolume(float v);
    void SetEffectsVolume(float v);
    void SetMusicVolume(float v);
    float masterVolume() const { return master_; }
    float effectsVolume() const { return effects_; }
    float musicVolume() const { return music_volume_; }
    void SetMuted(bool muted);
    void SetPaused(bool paused);
    bool muted() const { return muted_; }
    bool paused() const { return paused_; }
    bool suspended() const { return suspended_; }

    // Called on a click of any button; plays the interface click when one is set.
    void SetClickClip(const AudioClip* clip) { click_ = clip; }
    void PlayClick();

    void SetListener(const AudioListenerPose& pose) { listener_ = pose; }
    const AudioListenerPose& listener() const { return listener_; }
    // Off: the main camera moves the listener (the default); on: only SetListener does.
    void SetListenerFixed(bool fixed) { listener_fixed_ = fixed; }

    // An output pulls from the mixer on its own thread from now on (false: no longer).
    void SetOutputAttached(bool attached) { output_attached_ = attached; }
    bool outputAttached() const { return output_attached_; }
    Mixer& mixer() { return mixer_; }

    const std::deque<PlayedSound>& played() const { return played_; }
    const std::map<std::string, long long>& playedCounts() const { return counts_; }
    // The loop asked for last; empty when none.
    const std::string& musicName() const { return music_name_; }
    void ClearRecord();

private:
    void FollowCamera();
    void Record(const AudioClip& clip, SpatialGain g, AudioBus bus);
    void Send(const AudioClip& clip, SpatialGain g, AudioBus bus);

    Mixer mixer_;
    AudioListenerPose listener_;
    bool listener_fixed_ = false;
    bool output_attached_ = false;
    float master_ = 1.0f;
    float effects_ = 1.0f;
    float music_volume_ = 1.0f;
    bool muted_ = false;
    bool paused_ = false;
    bool suspended_ = false;
    const AudioClip* click_ = nullptr;
    const AudioClip* music_ = nullptr;
    std::string music_name_;
    std::deque<PlayedSound> played_;
    std::map<std::string, long long> counts_;
    AudioSystem* previous_ = nullptr;
};
