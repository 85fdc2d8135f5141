// ShaderProgram.cpp -- compile, link and uniform lookup.
#include "platform/desktop/ShaderProgram.h"

#include <vector>

#include "platform/desktop/Gl.h"
#include "platform/desktop/GlDialect.h"

namespace {

// Turns a pair of GLSL bodies into one linked GL program and remembers where its uniforms are.
// Build compiles both stages with the same prelude and defines, links them, and replaces the
// previous program only when all of that worked. Locations found by Uniform are cached until the
// next Build, and the GL calls need a current context.
GLuint Compile(GLenum type, const char* prelude, std::string_view defines, std::string_view body, std::string& error) {
    const std::string source = std::string(prelude) + std::string(defines) + std::string(body);
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so a driver that reports no log still yields an empty,
        // terminated string.
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(shader, len, nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view vertexBody, std::string_view fragmentBody, std::string_view defines) {
    error_.clear();
    uniforms_.clear();
    const char* prelude = ShaderPrelude(CurrentGlDialect());
    GLuint vs = Compile(GL_VERTEX_SHADER, prelude, defines, vertexBody, error_);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, prelude, defines, fragmentBody, error_);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL defers the deletion while a shader is attached, so both stages live exactly as long as
    // the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetProgramInfoLog(program, len, nullptr, log.data());
        error_ = std::string("link: ") + log.data();
        glDeleteProgram(program);
        return false;
    }
    // The old program goes only now, so a failed rebuild leaves it usable; its cleared locations
    // are just looked up again.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    return true;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Uniform(const char* name) const {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const int loc = glGetUniformLocation(program_, name);
    // The -1 of a missing uniform is cached too; glUniform calls ignore that location.
    uniforms_.emplace(name, loc);
    return loc;
}
