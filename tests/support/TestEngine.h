// TestEngine.h -- an engine with an empty scene loaded and a stepped clock, for unit tests.
#pragma once

#include <string>

#include "platform/core/Core.h"

class TestEngine {
public:
    // Frame time of the headless runner.
    static constexpr double kFrame = 0.01;

    explicit TestEngine(const std::string& sceneName = "test");

    Engine& engine() { return engine_; }
    Scene& scene() { return *engine_.scenes().active(); }

    // Steps `frames` frames of `dt` seconds each.
    void Step(int frames = 1, double dt = kFrame);
    // Steps until `seconds` of unscaled time have passed.
    void StepSeconds(double seconds, double dt = kFrame);

private:
    Engine engine_;
};
