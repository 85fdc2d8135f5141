// MenuClock.h -- how long the process took to draw the main menu for the first time.
#pragma once

#include <optional>
#include <string>

#include "platform/core/EngineSystem.h"

// Seconds since the process started, from the kernel's record of its start (10 ms steps); since
// the first call when that record cannot be read.
double SecondsSinceProcessStart();

// Notes the time at the end of the first frame drawn (after the GUI pass) with the scene named
// `sceneName` running. Reported as "menu_seconds".
class MenuClock : public EngineSystem {
public:
    explicit MenuClock(std::string sceneName) : scene_name_(std::move(sceneName)) {}

    void EndGUI() override;

    // Empty until such a frame was drawn.
    std::optional<double> seconds() const { return seconds_; }

private:
    std::string scene_name_;
    std::optional<double> seconds_;
};
