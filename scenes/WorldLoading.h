// WorldLoading.h -- whether the world scene is still behind its loading screen.
#pragma once

// True from the world scene's load until its generator ends loading; false in any other scene
// and while a scene change is pending.
bool WorldLoading();
