// ScriptLookAt.h -- what an input script's `lookat` step does: turns the player's view toward an object.
#pragma once

#include <string>

// Finds the object named `name` in the loaded scene (the first with that name; "Wild Bat" and
// the like are the wild creatures' names) and sets the wished yaw of the player's body and the
// wished pitch of its camera (their MouseLook angles) so that the camera looks at the object's
// middle; the view eases there over the next frames. Nothing happens without such an object or
// without the player.
void LookAtNamed(const std::string& name);
