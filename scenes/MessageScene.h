// MessageScene.h -- a scene that only shows one message, for a game that cannot start.
#pragma once

#include <string>

class Scene;

inline constexpr const char* kMessageSceneName = "message";

// A full-screen backdrop with `message` in the middle and a line saying how to leave; no world,
// no store access. The window's close button (or Escape) ends it.
void BuildMessageScene(Scene& scene, const std::string& message);
