// Prefab.h -- an object template: a name and the steps that build a fresh copy.
#pragma once

#include <functional>
#include <memory>
#include <string>

class GameObject;

// Instantiate() makes a new root object named `name`, places it, then runs `build` on it to add
// components, set their fields and make children. Awake and OnEnable run only after `build`
// returns, so every field a template sets is in place when the components wake.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

// Component fields that hold a template hold one of these; empty means unset.
using PrefabRef = std::shared_ptr<const Prefab>;
