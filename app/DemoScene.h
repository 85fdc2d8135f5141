// DemoScene.h -- a small scene that exercises the engine: moving objects, a routine, a trigger
// and a stored counter. Shown until the game's own scenes are registered.
#pragma once

class Scene;

inline constexpr const char* kDemoSceneName = "Demo";
// The settings key counting how often a cube passed the gate, across runs.
inline constexpr const char* kDemoPassesKey = "DemoGatePasses";

void BuildDemoScene(Scene& scene);
