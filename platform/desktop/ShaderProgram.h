// ShaderProgram.h -- a linked GLSL program built from GLES 3.0-compatible shader bodies.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Bodies are written without a #version line; the prelude of the current context's dialect
    // goes first ("#version 330 core", or "#version 300 es" and default precisions, see
    // GlDialect.h). Attribute locations come from layout qualifiers. `defines` (lines of "#define NAME") follow the version line in both
    // stages, to pick a variant. False with error() set on a compile or link failure.
    bool Build(std::string_view vertexBody, std::string_view fragmentBody, std::string_view defines = {});
    void Use() const;
    // -1 for a uniform the program does not have (the driver may drop unused ones).
    int Uniform(const char* name) const;
    unsigned id() const { return program_; }
    const std::string& error() const { return error_; }

private:
    unsigned program_ = 0;
    std::string error_;
    mutable std::unordered_map<std::string, int> uniforms_;
};
