// GlDialect.cpp -- context requests and shader preludes for desktop GL and GLES.
#include "platform/desktop/GlDialect.h"

#include <SDL.h>

#include "platform/desktop/Gl.h"

// Gathers what differs between the two GL dialects: the attributes SDL needs before a context
// exists, and the version lines shaders need afterwards. RequestGlContext acts on the wanted
// dialect, while CurrentGlDialect reads back what the driver actually gave.
GlDialect DefaultGlDialect() {
#ifdef BLOCKWILD_GLES
    return GlDialect::kEs;
#else
    return GlDialect::kDesktop;
#endif
}

const char* GlDialectName(GlDialect dialect) {
    return dialect == GlDialect::kEs ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

GlDialect DialectOfVersionString(std::string_view version) {
    // substr stops at the string's end, so a shorter version string is fine and counts as desktop.
    return version.substr(0, 9) == "OpenGL ES" ? GlDialect::kEs : GlDialect::kDesktop;
}

GlDialect CurrentGlDialect() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString returns null on failure, and a string_view must not be built from null.
    return DialectOfVersionString(version ? version : "");
}

const char* ShaderPrelude(GlDialect dialect) {
    // GLSL ES fragment shaders have no default float precision, so one must be declared.
    return dialect == GlDialect::kEs ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                     : "#version 330 core\n";
}

const char* ImGuiGlslVersion(GlDialect dialect) {
    return dialect == GlDialect::kEs ? "#version 300 es" : "#version 330 core";
}

void RequestGlContext(GlDialect dialect) {
    if (dialect == GlDialect::kEs) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // SDL keeps attributes between requests, so this clears a forward-compatible flag left by
        // an earlier desktop request.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    }
}
