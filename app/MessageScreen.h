// MessageScreen.h -- tells the player why the game cannot start: one line headless, a screen in the window.
#pragma once

#include <string>

struct Options;

// Prints "blockwild: `message`" on stderr and, in a windowed run, also shows it on a message
// screen until the player closes it (or the --frames run ends; --screenshot saves its last
// frame). Answers the exit code, 1.
int ShowCannotStart(const Options& options, const std::string& message);
