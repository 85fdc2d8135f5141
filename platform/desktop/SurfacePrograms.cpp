// SurfacePrograms.cpp -- variant selection, camera and material uniforms, blend and culling.
#include "platform/desktop/SurfacePrograms.h"

#include "platform/desktop/Gl.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace {

using shader_sources::SurfaceVariant;

// Picks the shader variant for a material and keeps GL's program, uniforms, blending and culling
// in step with it, skipping calls that would change nothing. BeginCamera only records the view;
// Use then binds the variant, building it on first need, and uploads the view once per program and
// camera. ApplyMaterial and SetModel write to the program Use made current, so they come after it
// and do nothing when there is none.
shader_sources::Shading ShadingOf(ShaderKind kind) {
    using namespace shader_sources;
    switch (kind) {
        case ShaderKind::Standard: return kStandard;
        case ShaderKind::Unlit: return kUnlit;
        case ShaderKind::VoxelLight: return kVoxelLight;
        case ShaderKind::Particle: return kParticle;
    }
    return kStandard;
}

}  // namespace

bool SurfacePrograms::Init() {
    const SurfaceVariant standard;
    Program& p = programs_[static_cast<size_t>(standard.key())];
    if (!p.program.Build(shader_sources::kSurfaceVertex, shader_sources::kSurfaceFragment, standard.Defines())) {
        error_ = "surface shader: " + p.program.error();
        return false;
    }
    // glUniform1i writes to the program in use, so it has to be bound first. The sampler's unit
    // stays with the program and is set only once.
    p.program.Use();
    glUniform1i(p.program.Uniform("u_texture"), 0);
    return true;
}

void SurfacePrograms::BeginCamera(const Matrix4x4& viewProj, Vector3 cameraPosition) {
    // A new stamp makes every program's camera values stale without touching GL; each is refreshed
    // when Use next picks it.
    ++camera_stamp_;
    view_proj_ = viewProj;
    camera_position_ = cameraPosition;
}

void SurfacePrograms::Invalidate() {
    current_ = nullptr;
    // -1 matches no blend mode or culling value, so the next calls set the GL state again whatever
    // it was.
    blend_state_ = cull_state_ = -1;
}

void SurfacePrograms::UploadCamera(const ShaderProgram& s) {
    glUniformMatrix4fv(s.Uniform("u_viewProj"), 1, GL_FALSE, view_proj_.m);
    glUniform3f(s.Uniform("u_cameraPos"), camera_position_.x, camera_position_.y, camera_position_.z);
    // Light and fog are read here, so a change to them during a camera misses programs already
    // refreshed for it.
    const Vector3 sun = RenderSettings::sunDirection.normalized();
    glUniform3f(s.Uniform("u_sunDirection"), sun.x, sun.y, sun.z);
    const Color sc = RenderSettings::sunColor, amb = RenderSettings::ambientLight, fc = RenderSettings::fogColor;
    glUniform3f(s.Uniform("u_sunColor"), sc.r, sc.g, sc.b);
    glUniform3f(s.Uniform("u_ambient"), amb.r, amb.g, amb.b);
    // The surface shader tells the modes apart at 1.5 and 2.5; linear is the fallback.
    float fog_mode = 1.0f;
    if (RenderSettings::fogMode == FogMode::Exponential) fog_mode = 2.0f;
    if (RenderSettings::fogMode == FogMode::ExponentialSquared) fog_mode = 3.0f;
    glUniform4f(s.Uniform("u_fog"), fog_mode, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                RenderSettings::fogDensity);
    glUniform3f(s.Uniform("u_fogColor"), fc.r, fc.g, fc.b);
}

SurfacePrograms::Switch SurfacePrograms::Use(const Material& m, bool textured) {
    SurfaceVariant v;
    v.shading = ShadingOf(m.shader);
    v.textured = textured;
    v.cutout = m.blend == BlendMode::Cutout;
    v.fog = RenderSettings::fog;
    // The key packs the choices into bits: unlit, textured and fogged without cutout is 1 + 4 + 16
    // = 21.
    Program& p = programs_[static_cast<size_t>(v.key())];
    if (p.failed) return Switch::Failed;
    if (!p.program.id()) {
        if (!p.program.Build(shader_sources::kSurfaceVertex, shader_sources::kSurfaceFragment, v.Defines())) {
            // Remembered so that a broken variant is not compiled again at every draw.
            p.failed = true;
            error_ = p.program.error();
            return Switch::Failed;
        }
        p.program.Use();
        glUniform1i(p.program.Uniform("u_texture"), 0);
        current_ = nullptr;
    }
    Switch result = Switch::Same;
    if (current_ != &p) {
        p.program.Use();
        current_ = &p;
        // Uniforms belong to a program, so the material and model set through the previous one do
        // not carry over.
        result = Switch::Changed;
    }
    if (p.camera_stamp != camera_stamp_) {
        p.camera_stamp = camera_stamp_;
        UploadCamera(p.program);
    }
    return result;
}

void SurfacePrograms::ApplyMaterial(const Material& m) {
    if (!current_) return;
    const ShaderProgram& s = current_->program;
    glUniform4f(s.Uniform("u_color"), m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform1f(s.Uniform("u_alphaCutoff"), m.alphaCutoff);
    glUniform4f(s.Uniform("u_uvTransform"), m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    const int blend = static_cast<int>(m.blend);
    if (blend == blend_state_) return;
    blend_state_ = blend;
    switch (m.blend) {
        case BlendMode::Opaque:
        case BlendMode::Cutout:
            // A blended draw leaves depth writes off, so they are turned back on here.
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1
            // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // The target keeps its full colour and light is only added, so overlapping additive
            // surfaces need no sorting among themselves.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

void SurfacePrograms::SetCulling(bool cullBackFaces) {
    const int cull = cullBackFaces ? 1 : 0;
    if (cull == cull_state_) return;
    cull_state_ = cull;
    if (cull) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
}

void SurfacePrograms::SetModel(const Matrix4x4& model) {
    if (current_) glUniformMatrix4fv(current_->program.Uniform("u_model"), 1, GL_FALSE, model.m);
}
