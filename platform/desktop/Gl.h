// Gl.h -- the OpenGL 3.3 core entry points the desktop renderer calls, declared once.
#pragma once

// The renderer keeps to what OpenGL ES 3.0 also has, so that its shaders and calls carry over to
// phone and browser builds; only this header would change there.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
