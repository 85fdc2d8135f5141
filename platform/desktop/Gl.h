// Gl.h -- the OpenGL entry points the desktop renderer calls, declared once.
#pragma once

// The renderer keeps to the common part of OpenGL 3.3 core and OpenGL ES 3.0. A BLOCKWILD_GLES
// build declares only what GLES 3.0 has (the phone's header), so a call outside it does not
// compile; the desktop build declares the 3.3 core profile and can run either context.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#ifdef BLOCKWILD_GLES
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif
