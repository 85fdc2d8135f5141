// SoundVolumes.h -- the three volumes kept in the settings store and handed to the audio service.
#pragma once

#include <array>
#include <optional>

enum class VolumeKind { Master, Effects, Music };

class SoundVolumes {
public:
    // Stored floats, 0 to 1.
    static constexpr const char* kMasterKey = "VolumeMaster";
    static constexpr const char* kEffectsKey = "VolumeEffects";
    static constexpr const char* kMusicKey = "VolumeMusic";
    // Until the player moves a slider; music sits under the effects so that cues stay clear.
    static constexpr float kDefaultMaster = 1.0f;
    static constexpr float kDefaultEffects = 0.8f;
    static constexpr float kDefaultMusic = 0.5f;

    // The stored volume, or its default when none is stored; clamped to [0, 1] (a NaN reads as
    // the default).
    static float Get(VolumeKind kind);
    // Stores `value` (clamped) and applies it at once.
    static void Set(VolumeKind kind, float value);
    // Applies all three stored volumes to the audio service (start of a scene).
    static void ApplyStored();

    // The volumes as stored (absent ones empty), for a wipe of the store to put back: they are
    // the player's preference, not the game's progress.
    using Kept = std::array<std::optional<float>, 3>;
    static Kept Keep();
    static void Restore(const Kept& kept);
};
