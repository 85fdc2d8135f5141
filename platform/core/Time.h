// Time.h -- the engine clock as scripts read it; the engine loop advances it.
#pragma once

#include <cstdint>

struct Time {
    // Seconds of the current frame, scaled (during fixed steps: fixedDeltaTime).
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    // Scaled seconds since start (during fixed steps: the fixed-step clock).
    static inline float time = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;
    // 1 while playing, 0 while paused.
    static inline float timeScale = 1.0f;
    static inline int frameCount = 0;
    // Longest scaled frame the fixed steps catch up with.
    static inline float maximumDeltaTime = 0.3333333f;

    static double timeAsDouble() { return time_d_; }
    static double realtimeAsDouble() { return real_d_; }

private:
    friend class Engine;
    static inline double time_d_ = 0.0;
    static inline double fixed_d_ = 0.0;
    static inline double unscaled_d_ = 0.0;
    static inline double real_d_ = 0.0;
};
