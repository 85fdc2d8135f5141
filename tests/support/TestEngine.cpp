// TestEngine.cpp -- the stepped test engine.
#include "tests/support/TestEngine.h"

#include <cmath>

// Registers a scene whose build function does nothing, then loads it by name.
TestEngine::TestEngine(const std::string& sceneName) {
    engine_.scenes().Register(sceneName, [](Scene&) {});
    engine_.LoadSceneNow(sceneName);
}

void TestEngine::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine_.Step(dt);
}

void TestEngine::StepSeconds(double seconds, double dt) {
    // Rounds because 0.3 / 0.1 falls just under 3; truncating would lose a frame.
    Step(static_cast<int>(std::llround(seconds / dt)), dt);
}
