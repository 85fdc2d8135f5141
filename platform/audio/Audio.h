// Audio.h -- the sound service the game calls: one-shots in the world and on the interface, music.
#pragma once

#include "platform/math/Vector3.h"

struct AudioClip;

// Served by the current AudioSystem; with none installed every call does nothing and the getters
// answer their defaults. Clips must live as long as the process. Main thread only.
class Audio {
public:
    // A one-shot at a world position: quieter with distance from the listener (the main camera)
    // and panned to its side. `gain` is the clip's own loudness, 0 to 1.
    static void PlayAt(const AudioClip& clip, Vector3 position, float gain = 1.0f);
    // A one-shot on the interface: centred, no attenuation, heard while paused.
    static void PlayUi(const AudioClip& clip, float gain = 1.0f);
    // The interface click every button makes; null: buttons are silent.
    static void SetClickClip(const AudioClip* clip);
    static void PlayClick();
    // The looping music; a change cross-fades; null fades out; the same loop again changes nothing.
    static void SetMusic(const AudioClip* clip);

    // Volumes 0 to 1 (clamped); effects and music are each scaled by the master.
    static void SetMasterVolume(float v);
    static void SetEffectsVolume(float v);
    static void SetMusicVolume(float v);
    static float MasterVolume();
    static float EffectsVolume();
    static float MusicVolume();

    // An audio service is installed: without one every call here does nothing, so that a caller
    // may skip preparing what it would play.
    static bool IsActive();

    // Silence, sounds still tracked (--mute).
    static void SetMuted(bool muted);
    static bool IsMuted();
    // The game is paused: world sounds and music hold, interface sounds play.
    static void SetPaused(bool paused);
};
