// AudioSystem.cpp -- spatialising and recording what the game plays, handing it to the mixer.
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace {

// Takes the game's sound requests, places them relative to the listener, records them and hands
// them to the mixer. PlayAt and PlayUi both end in Send, which records first and plays only with
// an output attached, so the record is the same with or without a device. Volume, mute and pause
// go to the mixer and are also kept here for the getters.
AudioSystem* g_current = nullptr;

}  // namespace

// Systems nest: the new one becomes current and remembers the one before, so that its destructor
// can hand the role back.
AudioSystem::AudioSystem(int voices) : mixer_(voices), previous_(g_current) { g_current = this; }

AudioSystem::~AudioSystem() {
    if (g_current == this) g_current = previous_;
}

AudioSystem* AudioSystem::Current() { return g_current; }

void AudioSystem::BeginFrame() { FollowCamera(); }

void AudioSystem::AfterLateUpdate() { FollowCamera(); }

// Effects of the old scene stop with it; the music goes on until the new scene picks its own.
void AudioSystem::BeforeSceneUnload() {
    if (output_attached_) mixer_.StopAll();
}

void AudioSystem::ApplicationPause(bool paused) {
    suspended_ = paused;
    mixer_.SetSuspended(paused);
}

void AudioSystem::FollowCamera() {
    if (listener_fixed_) return;
    Camera* cam = Camera::main();
    // Without a main camera the listener keeps its last pose.
    if (!cam) return;
    const Transform& t = cam->transform();
    listener_.position = t.position();
    listener_.right = t.right();
}

void AudioSystem::PlayAt(const AudioClip& clip, Vector3 position, float gain) {
    SpatialGain g = AudioSpatial::Locate(listener_, position);
    // At distance 4 the attenuation is 2 / 4 = 0.5, so a clip gain of 0.8 gives 0.4.
    g.gain *= gain;
    // Out of hearing: nothing plays and nothing is recorded.
    if (g.gain <= 0.0f || clip.empty()) return;
    Send(clip, g, AudioBus::Effects);
}

void AudioSystem::PlayUi(const AudioClip& clip, float gain) {
    if (gain <= 0.0f || clip.empty()) return;
    Send(clip, SpatialGain{gain, 0.0f}, AudioBus::Interface);
}

void AudioSystem::PlayClick() {
    if (click_) PlayUi(*click_, 1.0f);
}

void AudioSystem::Send(const AudioClip& clip, SpatialGain g, AudioBus bus) {
    Record(clip, g, bus);
    if (output_attached_) mixer_.Play(clip, AudioSpatial::Pan(g.gain, g.pan), bus);
}

void AudioSystem::Record(const AudioClip& clip, SpatialGain g, AudioBus bus) {
    if (played_.size() >= kRecordLimit) played_.pop_front();
    // The gain noted is the one before the volumes and mute, and the time is unscaled.
    played_.push_back(PlayedSound{clip.name, Time::unscaledTime, Time::frameCount, g.gain, g.pan, bus});
    ++counts_[clip.name];
}

void AudioSystem::SetMusic(const AudioClip* clip) {
    // A clip without samples counts as no music, so it clears the name as null does.
    if (clip && clip->empty()) clip = nullptr;
    // Clips are compared by address, so asking for the same loop again does not reach the mixer
    // and cannot restart it.
    if (clip == music_) return;
    music_ = clip;
    music_name_ = clip ? clip->name : std::string();
    if (output_attached_) mixer_.SetMusic(clip);
}

void AudioSystem::SetMasterVolume(float v) {
    mixer_.SetMasterVolume(v);
    master_ = ClampVolume(v);
}

void AudioSystem::SetEffectsVolume(float v) {
    mixer_.SetEffectsVolume(v);
    effects_ = ClampVolume(v);
}

void AudioSystem::SetMusicVolume(float v) {
    mixer_.SetMusicVolume(v);
    music_volume_ = ClampVolume(v);
}

void AudioSystem::SetMuted(bool muted) {
    muted_ = muted;
    mixer_.SetMuted(muted);
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    mixer_.SetPaused(paused);
}

void AudioSystem::ClearRecord() {
    played_.clear();
    counts_.clear();
}
