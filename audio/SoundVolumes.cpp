// SoundVolumes.cpp -- stored volumes with defaults.
#include "audio/SoundVolumes.h"

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/store/Settings.h"

namespace {

// Each volume kind maps to a settings key, a default and a setter of the audio service, and the
// class methods combine the three. Reads go through Get, which repairs bad stored values; Set
// writes the store and the service together. Keep and Restore touch the store only.
const char* KeyOf(VolumeKind kind) {
    switch (kind) {
    case VolumeKind::Master: return SoundVolumes::kMasterKey;
    case VolumeKind::Effects: return SoundVolumes::kEffectsKey;
    case VolumeKind::Music: return SoundVolumes::kMusicKey;
    }
    return SoundVolumes::kMasterKey;
}

float DefaultOf(VolumeKind kind) {
    switch (kind) {
    case VolumeKind::Master: return SoundVolumes::kDefaultMaster;
    case VolumeKind::Effects: return SoundVolumes::kDefaultEffects;
    case VolumeKind::Music: return SoundVolumes::kDefaultMusic;
    }
    return 1.0f;
}

void Apply(VolumeKind kind, float v) {
    switch (kind) {
    case VolumeKind::Master: Audio::SetMasterVolume(v); break;
    case VolumeKind::Effects: Audio::SetEffectsVolume(v); break;
    case VolumeKind::Music: Audio::SetMusicVolume(v); break;
    }
}

}  // namespace

float SoundVolumes::Get(VolumeKind kind) {
    if (!Settings::HasKey(KeyOf(kind))) return DefaultOf(kind);
    const float v = Settings::GetFloat(KeyOf(kind));
    // NaN is tested before clamping, so it yields the default whatever the clamp would make of it.
    return std::isnan(v) ? DefaultOf(kind) : ClampVolume(v);
}

void SoundVolumes::Set(VolumeKind kind, float value) {
    // Store and service get the same clamped value.
    const float v = ClampVolume(value);
    Settings::SetFloat(KeyOf(kind), v);
    Apply(kind, v);
}

SoundVolumes::Kept SoundVolumes::Keep() {
    Kept kept;
    // A volume with no key stays empty rather than taking its default, so Restore won't turn a
    // default into a stored choice.
    for (VolumeKind k : {VolumeKind::Master, VolumeKind::Effects, VolumeKind::Music})
        if (Settings::HasKey(KeyOf(k))) kept[static_cast<size_t>(k)] = Get(k);
    return kept;
}

// The audio service is not told; ApplyStored does that.
void SoundVolumes::Restore(const Kept& kept) {
    for (VolumeKind k : {VolumeKind::Master, VolumeKind::Effects, VolumeKind::Music})
        if (const auto& v = kept[static_cast<size_t>(k)]) Settings::SetFloat(KeyOf(k), *v);
}

void SoundVolumes::ApplyStored() {
    for (VolumeKind k : {VolumeKind::Master, VolumeKind::Effects, VolumeKind::Music}) Apply(k, Get(k));
}
