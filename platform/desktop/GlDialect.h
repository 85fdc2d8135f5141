// GlDialect.h -- which OpenGL a context speaks (desktop 3.3 core or ES 3.0) and what follows from it.
#pragma once

#include <string_view>

// The renderer's calls and shader bodies are the common part of OpenGL 3.3 core and OpenGL ES
// 3.0; only the context request and the shaders' first lines differ.
enum class GlDialect { kDesktop, kEs };

// kEs in a build made with BLOCKWILD_GLES (its GL header is GLES 3.0's, so the renderer could
// not call anything else), kDesktop otherwise; `--gles` asks for kEs at run time.
GlDialect DefaultGlDialect();
const char* GlDialectName(GlDialect dialect);   // "OpenGL 3.3 core" or "OpenGL ES 3.0"

// What a context's GL_VERSION string says it is: ES strings start with "OpenGL ES".
GlDialect DialectOfVersionString(std::string_view version);
// The dialect of the context current on this thread.
GlDialect CurrentGlDialect();

// The lines put before every shader body: the #version line, and for ES the default precisions
// (highp in both stages: a fragment body that is content with less says so itself).
const char* ShaderPrelude(GlDialect dialect);
// The GLSL version string Dear ImGui's OpenGL 3 backend is started with.
const char* ImGuiGlslVersion(GlDialect dialect);

// Sets SDL's attributes for the next context: 3.3 core forward-compatible, or ES 3.0.
void RequestGlContext(GlDialect dialect);
