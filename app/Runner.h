// Runner.h -- the game's entry point behind main(), callable from tests.
#pragma once

#include <functional>

class Scene;

// What a caller may look at before the run ends (the end-to-end tests read the world).
struct RunHooks {
    // Called after the last frame and before the quitting callback, with the loaded scene.
    std::function<void(Scene&)> beforeQuit;
};

int RunBlockwild(int argc, char** argv);
int RunBlockwild(int argc, char** argv, const RunHooks& hooks);
