// SceneRenderer.cpp -- cameras, culling, draw order and the surface program's uniforms.
#include "platform/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/desktop/Gl.h"
#include "platform/desktop/ShaderSources.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

namespace {

// GPU copies not drawn for this many frames are freed (and come back when drawn again).
constexpr uint64_t kIdleFrames = 600;

bool OnLayer(const Camera& camera, const GameObject& obj) {
    const int layer = obj.layer;
    return layer < 0 || layer > 31 || ((static_cast<unsigned>(camera.cullingMask) >> layer) & 1u) != 0;
}

int ShadingOf(ShaderKind kind) {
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

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
    if (sky_vao_) glDeleteVertexArrays(1, &sky_vao_);
}

bool SceneRenderer::Init() {
    using namespace shader_sources;
    if (!surface_.Build(kSurfaceVertex, kSurfaceFragment)) {
        error_ = "surface shader: " + surface_.error();
        return false;
    }
    if (!sky_.Build(kSkyVertex, kSkyFragment)) {
        error_ = "sky shader: " + sky_.error();
        return false;
    }
    glGenVertexArrays(1, &sky_vao_);
    white_.CreateSolid(0xFFFFFFFFu);
    default_material_ = Material::Create(ShaderKind::Standard);
    sprite_material_ = Material::Create(ShaderKind::Unlit, BlendMode::Transparent);
    particle_material_ = Material::Create(ShaderKind::Particle, BlendMode::Transparent);
    surface_.Use();
    glUniform1i(surface_.Uniform("u_texture"), 0);
    return true;
}

void SceneRenderer::RenderFrame(int width, int height) {
    ++frame_;
    stats_ = RenderStats{};
    Camera::SetScreenSize(width, height);
    std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) RenderCamera(*camera, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    if (frame_ % 120 == 0) {
        meshes_.Sweep(frame_, kIdleFrames);
        textures_.Sweep(frame_, kIdleFrames);
        targets_.Sweep(frame_, kIdleFrames);
    }
}

void SceneRenderer::RenderCamera(const Camera& camera, int screenWidth, int screenHeight) {
    int target_w = screenWidth, target_h = screenHeight;
    if (camera.targetTexture) {
        GpuRenderTarget& target = targets_.Get(camera.targetTexture, frame_);
        if (!target.Sync(*camera.targetTexture)) return;
        target.Bind();
        target_w = target.width();
        target_h = target.height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Rect r = camera.pixelRect();
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    if (w <= 0 || h <= 0 || x >= target_w || y >= target_h) return;
    ++stats_.cameras;
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);

    view_proj_ = camera.projectionMatrix() * camera.worldToCameraMatrix();
    camera_position_ = camera.transform().position();

    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawSky(camera);
            break;
        case CameraClearFlags::SolidColor: {
            const Color c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }

    Collect(camera);
    DrawItems();
}

void SceneRenderer::DrawSky(const Camera& camera) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    blend_state_ = cull_state_ = -1;
    sky_.Use();
    const Transform& t = camera.transform();
    const Vector3 f = t.forward(), rgt = t.right(), up = t.up();
    glUniform3f(sky_.Uniform("u_forward"), f.x, f.y, f.z);
    glUniform3f(sky_.Uniform("u_right"), rgt.x, rgt.y, rgt.z);
    glUniform3f(sky_.Uniform("u_up"), up.x, up.y, up.z);
    float half_h = 0.0f, half_w = 0.0f;
    if (!camera.orthographic) {
        half_h = std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f);
        half_w = half_h * camera.aspect();
    }
    glUniform2f(sky_.Uniform("u_halfExtent"), half_w, half_h);
    const Color sky = RenderSettings::skyColor, horizon = RenderSettings::horizonColor;
    glUniform3f(sky_.Uniform("u_skyColor"), sky.r, sky.g, sky.b);
    glUniform3f(sky_.Uniform("u_horizonColor"), horizon.r, horizon.g, horizon.b);
    glBindVertexArray(sky_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    bound_vertices_ = nullptr;
    bound_material_ = nullptr;
}

void SceneRenderer::Collect(const Camera& camera) {
    items_.clear();
    billboards_.Clear();
    const Frustum frustum = Frustum::FromCamera(camera);
    const Transform& cam_t = camera.transform();
    const Vector3 cam_right = cam_t.right(), cam_up = cam_t.up();

    for (Renderer* renderer : RenderList::renderers()) {
        if (!renderer || !renderer->isActiveAndEnabled()) continue;
        const GameObject& obj = renderer->gameObject();
        if (!OnLayer(camera, obj) || !renderer->HasSomethingToDraw()) continue;
        const Matrix4x4 model = renderer->transform().localToWorldMatrix();
        const Bounds world = Renderer::TransformBounds(model, renderer->localBounds());
        if (!frustum.Intersects(world)) continue;
        const float distance = Vector3::Distance(world.center, camera_position_);

        if (auto* mr = dynamic_cast<MeshRenderer*>(renderer)) {
            MeshFilter* filter = mr->filter();
            if (!filter || !filter->mesh) continue;
            GpuMesh& gpu = meshes_.Get(filter->mesh, frame_);
            const MeshUploadPlan plan = gpu.Sync(*filter->mesh);
            if (plan.geometry) ++stats_.meshUploads;
            else if (plan.colors) ++stats_.colorUploads;
            for (int s = 0; s < gpu.subMeshCount(); ++s) {
                if (gpu.SubmeshEmpty(s)) continue;
                const auto& mats = renderer->materials;
                const Material* m = mats.empty() ? default_material_.get()
                                                 : mats[std::min(static_cast<size_t>(s), mats.size() - 1)].get();
                if (!m) m = default_material_.get();
                DrawItem item;
                item.material = m;
                item.mesh = &gpu;
                item.submesh = s;
                item.model = model;
                item.queue = m->renderQueue();
                item.sortingOrder = renderer->sortingOrder;
                item.distance = distance;
                // Cutout surfaces are plants and leaves made of single quads, seen from both sides.
                item.cullBackFaces = m->blend == BlendMode::Opaque;
                items_.push_back(item);
            }
        } else if (auto* sr = dynamic_cast<SpriteRenderer*>(renderer)) {
            const BillboardBatch::Range range = billboards_.AppendSprite(*sr, model);
            if (range.count == 0) continue;
            const Material* m = sr->material() ? sr->material().get() : sprite_material_.get();
            DrawItem item;
            item.material = m;
            item.texture = &sr->sprite->texture;
            item.streamFirst = range.first;
            item.streamCount = range.count;
            item.queue = m->renderQueue();
            item.sortingOrder = renderer->sortingOrder;
            item.distance = distance;
            item.cullBackFaces = false;
            items_.push_back(item);
        }
    }
    for (ParticleSystem* system : RenderList::particleSystems()) {
        if (!system || !system->isActiveAndEnabled() || system->particleCount() == 0) continue;
        if (!OnLayer(camera, system->gameObject())) continue;
        const BillboardBatch::Range range = billboards_.AppendParticles(*system, cam_right, cam_up);
        if (range.count == 0) continue;
        DrawItem item;
        item.material = system->material ? system->material.get() : particle_material_.get();
        item.streamFirst = range.first;
        item.streamCount = range.count;
        item.queue = item.material->renderQueue();
        item.distance = Vector3::Distance(system->transform().position(), camera_position_);
        item.cullBackFaces = false;
        items_.push_back(item);
    }
    if (!billboards_.indices().empty())
        stream_.Upload(billboards_.geometry(), billboards_.colors(), billboards_.indices());
    SortDrawItems(items_);
}

void SceneRenderer::BindTexture(const std::shared_ptr<Texture2D>& texture) {
    glActiveTexture(GL_TEXTURE0);
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, white_.id());
        return;
    }
    GpuTexture& gpu = textures_.Get(texture, frame_);
    if (gpu.Sync(*texture)) ++stats_.textureUploads;
    glBindTexture(GL_TEXTURE_2D, gpu.id());
}

unsigned SceneRenderer::TextureId(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return white_.id();
    GpuTexture& gpu = textures_.Get(texture, frame_);
    if (gpu.Sync(*texture)) ++stats_.textureUploads;
    return gpu.id();
}

unsigned SceneRenderer::RenderTextureId(const std::shared_ptr<RenderTexture>& target) {
    if (!target) return 0;
    GpuRenderTarget& gpu = targets_.Get(target, frame_);
    return gpu.Sync(*target) ? gpu.colorTexture() : 0;
}

void SceneRenderer::ApplyMaterial(const Material& m) {
    glUniform4f(surface_.Uniform("u_color"), m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform1i(surface_.Uniform("u_shading"), ShadingOf(m.shader));
    glUniform1f(surface_.Uniform("u_alphaCutoff"), m.blend == BlendMode::Cutout ? m.alphaCutoff : -1.0f);
    glUniform4f(surface_.Uniform("u_uvTransform"), m.mainTextureScale.x, m.mainTextureScale.y,
                m.mainTextureOffset.x, m.mainTextureOffset.y);
    const int blend = static_cast<int>(m.blend);
    if (blend != blend_state_) {
        blend_state_ = blend;
        switch (m.blend) {
            case BlendMode::Opaque:
            case BlendMode::Cutout:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                break;
            case BlendMode::Transparent:
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                glDepthMask(GL_FALSE);
                break;
        }
    }
}

void SceneRenderer::DrawItems() {
    if (items_.empty()) return;
    // The GUI pass of the last frame changed blending and culling behind our back.
    blend_state_ = cull_state_ = -1;
    surface_.Use();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces run clockwise in the engine's left-handed space, and stay so on screen.
    glFrontFace(GL_CW);
    glUniformMatrix4fv(surface_.Uniform("u_viewProj"), 1, GL_FALSE, view_proj_.m);
    glUniform3f(surface_.Uniform("u_cameraPos"), camera_position_.x, camera_position_.y, camera_position_.z);
    const Vector3 sun = RenderSettings::sunDirection.normalized();
    glUniform3f(surface_.Uniform("u_sunDirection"), sun.x, sun.y, sun.z);
    const Color sc = RenderSettings::sunColor, amb = RenderSettings::ambientLight, fc = RenderSettings::fogColor;
    glUniform3f(surface_.Uniform("u_sunColor"), sc.r, sc.g, sc.b);
    glUniform3f(surface_.Uniform("u_ambient"), amb.r, amb.g, amb.b);
    float fog_mode = 0.0f;
    if (RenderSettings::fog) {
        switch (RenderSettings::fogMode) {
            case FogMode::Linear: fog_mode = 1.0f; break;
            case FogMode::Exponential: fog_mode = 2.0f; break;
            case FogMode::ExponentialSquared: fog_mode = 3.0f; break;
        }
    }
    glUniform4f(surface_.Uniform("u_fog"), fog_mode, RenderSettings::fogStartDistance,
                RenderSettings::fogEndDistance, RenderSettings::fogDensity);
    glUniform3f(surface_.Uniform("u_fogColor"), fc.r, fc.g, fc.b);

    const int model_loc = surface_.Uniform("u_model");
    const Matrix4x4 identity;
    bound_material_ = nullptr;
    bound_vertices_ = nullptr;
    const std::shared_ptr<Texture2D>* bound_texture_override = nullptr;
    for (const DrawItem& item : items_) {
        if (item.material != bound_material_ || item.texture != bound_texture_override) {
            ApplyMaterial(*item.material);
            BindTexture(item.texture ? *item.texture : item.material->mainTexture);
            bound_material_ = item.material;
            bound_texture_override = item.texture;
        }
        const int cull = item.cullBackFaces ? 1 : 0;
        if (cull != cull_state_) {
            cull_state_ = cull;
            if (cull) glEnable(GL_CULL_FACE);
            else glDisable(GL_CULL_FACE);
        }
        if (item.mesh) {
            if (bound_vertices_ != item.mesh) {
                item.mesh->Bind();
                bound_vertices_ = item.mesh;
            }
            glUniformMatrix4fv(model_loc, 1, GL_FALSE, item.model.m);
            item.mesh->DrawSubmesh(item.submesh);
        } else {
            if (bound_vertices_ != &stream_) {
                stream_.Bind();
                bound_vertices_ = &stream_;
            }
            glUniformMatrix4fv(model_loc, 1, GL_FALSE, identity.m);
            stream_.Draw(item.streamFirst, item.streamCount);
        }
        ++stats_.drawCalls;
        ++stats_.surfaces;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    blend_state_ = -1;
}
