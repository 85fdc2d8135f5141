// SurfacePrograms.h -- the surface program variants and the GL state a material asks for.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/desktop/ShaderProgram.h"
#include "platform/desktop/ShaderSources.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

class Material;

// One program per shading kind, texture, cutout and fog combination, built on first use. Each
// remembers whether it holds the current camera's uniforms, and the blend, depth-write and
// culling state is only changed when a draw needs a different one.
class SurfacePrograms {
public:
    // Builds the common variant, so that a shader the driver refuses shows at start-up.
    bool Init();
    const std::string& error() const { return error_; }

    // A new camera (or target): every program takes these uniforms again before its next draw.
    void BeginCamera(const Matrix4x4& viewProj, Vector3 cameraPosition);
    // Someone else (the GUI pass, the sky) changed programs and state: set everything again.
    void Invalidate();

    // Makes the variant for `material` current, with the camera's uniforms. Changed: another
    // program was current, so the material's uniforms must be set again. Failed: the variant
    // cannot be built (the draw is skipped).
    enum class Switch { Same, Changed, Failed };
    Switch Use(const Material& material, bool textured);
    // The current program's material uniforms, and the material's blend and depth-write state.
    void ApplyMaterial(const Material& material);
    void SetCulling(bool cullBackFaces);
    void SetModel(const Matrix4x4& model);

private:
    struct Program {
        ShaderProgram program;
        uint64_t camera_stamp = 0;   // which camera's uniforms it holds
        bool failed = false;
    };
    void UploadCamera(const ShaderProgram& s);

    std::array<Program, shader_sources::SurfaceVariant::kCount> programs_;
    std::string error_;
    Program* current_ = nullptr;
    uint64_t camera_stamp_ = 0;
    Matrix4x4 view_proj_;
    Vector3 camera_position_;
    int blend_state_ = -1;
    int cull_state_ = -1;
};
