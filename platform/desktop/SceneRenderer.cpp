// SceneRenderer.cpp -- cameras, culling, still-mesh batching, draw order and the surface programs.
#include "platform/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/desktop/Gl.h"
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
// Bands of the sky strip, bottom to top.
constexpr int kSkyBands = 32;

// Layers outside 0..31 have no bit in the mask and show in every camera; testing the range first
// also keeps the shift defined. With mask 5 (bits 0 and 2), layer 2 passes and layer 1 does not.
bool OnLayer(const Camera& camera, int layer) {
    return layer < 0 || layer > 31 || ((static_cast<unsigned>(camera.cullingMask) >> layer) & 1u) != 0;
}

// Other blend modes stay separate draw items, because blended surfaces depend on draw order and
// merging them would fix it.
bool Batchable(const Material& m) { return m.blend == BlendMode::Opaque || m.blend == BlendMode::Cutout; }

}  // namespace

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
    if (sky_vao_) glDeleteVertexArrays(1, &sky_vao_);
}

// Needs a current GL context. It stops at the first program that fails and leaves the reason in
// error_.
bool SceneRenderer::Init() {
    using namespace shader_sources;
    if (!sky_.Build(kSkyVertex, kSkyFragment)) {
        error_ = "sky shader: " + sky_.error();
        return false;
    }
    // Core profile GL draws only with a vertex array bound, so the sky has its own, with no
    // attributes set up here.
    glGenVertexArrays(1, &sky_vao_);
    white_.CreateSolid(0xFFFFFFFFu);
    default_material_ = Material::Create(ShaderKind::Standard);
    sprite_material_ = Material::Create(ShaderKind::Unlit, BlendMode::Transparent);
    particle_material_ = Material::Create(ShaderKind::Particle, BlendMode::Transparent);
    if (!surfaces_.Init()) {
        error_ = surfaces_.error();
        return false;
    }
    return true;
}

// A submesh beyond the list takes the last material: with two materials, submesh 3 uses
// materials[1]. An empty list or a null entry gives the default. GatherDrawables picks materials
// by the same rule for batching, so the two must change together or a surface would look different
// once batched.
const Material& SceneRenderer::MaterialFor(const Renderer& renderer, int submesh) const {
    const auto& mats = renderer.materials;
    if (mats.empty()) return *default_material_;
    const Material* m = mats[std::min(static_cast<size_t>(submesh), mats.size() - 1)].get();
    return m ? *m : *default_material_;
}

// Drawables are gathered once per frame; each camera then culls, sorts and draws them for itself.
void SceneRenderer::RenderFrame(int width, int height) {
    // The GPU caches are given this number on each Get, and Sweep measures idleness against it, so
    // it rises before anything is drawn.
    ++frame_;
    stats_ = RenderStats{};
    Camera::SetScreenSize(width, height);
    GatherDrawables();
    std::vector<Camera*> cameras = Camera::allCameras();
    // Without a camera nothing else would clear the window. The scissor goes off first because
    // glClear obeys it.
    if (cameras.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) RenderCamera(*camera, width, height);
    // The last camera may have left its own target, scissor and vertex array in place; what draws
    // next starts from the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    // Sweeps run only on every 120th frame, so an idle copy can outlive kIdleFrames by a while.
    if (frame_ % 120 == 0) {
        meshes_.Sweep(frame_, kIdleFrames);
        textures_.Sweep(frame_, kIdleFrames);
        targets_.Sweep(frame_, kIdleFrames);
    }
}

// Works in two passes because batching is settled only in EndFrame: the first lists the drawables
// and offers their submeshes, the second asks which of them ended up in a batch.
void SceneRenderer::GatherDrawables() {
    drawables_.clear();
    if (batching_) batcher_.BeginFrame();
    for (Renderer* renderer : RenderList::renderers()) {
        if (!renderer || !renderer->isActiveAndEnabled() || !renderer->HasSomethingToDraw()) continue;
        Drawable d;
        d.renderer = renderer;
        d.model = renderer->transform().localToWorldMatrix();
        d.bounds = Renderer::TransformBounds(d.model, renderer->localBounds());
        d.layer = renderer->gameObject().layer;
        drawables_.push_back(d);
        if (!batching_) continue;
        auto* mr = dynamic_cast<MeshRenderer*>(renderer);
        MeshFilter* filter = mr ? mr->filter() : nullptr;
        if (!filter || !filter->mesh) continue;
        const auto& mats = renderer->materials;
        // This reference, and the model pointer in each offer, hold only until the next push_back,
        // which may move the vector's storage.
        const Drawable& kept = drawables_.back();
        for (int s = 0; s < filter->mesh->subMeshCount(); ++s) {
            if (filter->mesh->GetTriangles(s).empty()) continue;
            const std::shared_ptr<Material>* m =
                mats.empty() ? nullptr : &mats[std::min(static_cast<size_t>(s), mats.size() - 1)];
            if (!m || !*m) m = &default_material_;
            if (!Batchable(**m)) continue;
            StaticBatcher::Offer offer;
            offer.rendererId = renderer->GetInstanceID();
            offer.submesh = s;
            offer.mesh = &filter->mesh;
            offer.material = m;
            offer.model = &kept.model;
            offer.worldBounds = kept.bounds;
            offer.layer = kept.layer;
            batcher_.Add(offer);
        }
    }
    if (!batching_) return;
    stats_.batchRebuilds = batcher_.EndFrame();
    for (Drawable& d : drawables_) {
        auto* mr = dynamic_cast<MeshRenderer*>(d.renderer);
        MeshFilter* filter = mr ? mr->filter() : nullptr;
        if (!filter || !filter->mesh) continue;
        // Starts true and falls at the first non-empty submesh left out of a batch. If one of
        // three submeshes is transparent, the drawable stays unbatched and Collect skips just its
        // batched submeshes. A mesh with only empty submeshes keeps true, as it has nothing to
        // draw.
        d.batched = true;
        const uint64_t id = d.renderer->GetInstanceID();
        for (int s = 0; s < filter->mesh->subMeshCount() && d.batched; ++s)
            if (!filter->mesh->GetTriangles(s).empty() && !batcher_.IsBatched(id, s)) d.batched = false;
    }
}

// Selects the target, confines drawing to the camera's rectangle and clears it, then collects and
// draws. A target that cannot be synced, or a rectangle that is empty or starts past the target's
// edge, ends the camera before anything is cleared or counted.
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
    // glClear ignores the viewport but obeys the scissor; without it a camera covering a corner
    // would wipe the whole target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);

    // Collect measures its sorting distances from this position, so it has to be set first.
    camera_position_ = camera.transform().position();
    surfaces_.BeginCamera(camera.projectionMatrix() * camera.worldToCameraMatrix(), camera_position_);

    // A depth clear has no effect while depth writes are off.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox: {
            // The sky fills what stays uncovered later; clearing the colour as well lets a tiled
            // rasteriser start from cleared tiles instead of loading last frame's pixels.
            const Color c = RenderSettings::horizonColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::SolidColor: {
            const Color c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours already in the target, so this camera's picture lands on top of an
        // earlier one's.
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }

    Collect(camera);
    DrawItems(camera, camera.clearFlags == CameraClearFlags::Skybox);
}

void SceneRenderer::DrawSky(const Camera& camera) {
    // At the far plane behind everything solid already drawn: only uncovered pixels are shaded.
    glEnable(GL_DEPTH_TEST);
    // Cleared depth is 1, the same as the far plane, so GL_LESS would reject the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The calls here change GL state and the program without going through surfaces_, so what it
    // remembers no longer holds.
    surfaces_.Invalidate();
    sky_.Use();
    const Transform& t = camera.transform();
    const Vector3 f = t.forward(), rgt = t.right(), up = t.up();
    glUniform3f(sky_.Uniform("u_forward"), f.x, f.y, f.z);
    glUniform3f(sky_.Uniform("u_right"), rgt.x, rgt.y, rgt.z);
    glUniform3f(sky_.Uniform("u_up"), up.x, up.y, up.z);
    // Half the view's size at distance 1: a 90 degree field of view gives tan(45°) = 1 for half_h,
    // and aspect 1.5 makes half_w 1.5. Orthographic cameras keep 0, since their view rays are all
    // parallel.
    float half_h = 0.0f, half_w = 0.0f;
    if (!camera.orthographic) {
        half_h = std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f);
        half_w = half_h * camera.aspect();
    }
    glUniform2f(sky_.Uniform("u_halfExtent"), half_w, half_h);
    const Color sky = RenderSettings::skyColor, horizon = RenderSettings::horizonColor;
    glUniform3f(sky_.Uniform("u_skyColor"), sky.r, sky.g, sky.b);
    glUniform3f(sky_.Uniform("u_horizonColor"), horizon.r, horizon.g, horizon.b);
    glUniform1f(sky_.Uniform("u_bands"), static_cast<float>(kSkyBands));
    glBindVertexArray(sky_vao_);
    // Two vertices for each band edge: 32 bands have 33 edges, so 66 vertices.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (kSkyBands + 1));
    ++stats_.drawCalls;
    // The sky replaced the vertex array and program, so the next item has to bind its own again.
    bound_vertices_ = nullptr;
    bound_material_ = nullptr;
}

// Rebuilds items_ for one camera: visible batches, then meshes and sprites not covered by them,
// then particles. Sprites and particles go into one shared stream, and each item remembers its
// index range there.
void SceneRenderer::Collect(const Camera& camera) {
    items_.clear();
    billboards_.Clear();
    const Frustum frustum = Frustum::FromCamera(camera);
    const Transform& cam_t = camera.transform();
    const Vector3 cam_right = cam_t.right(), cam_up = cam_t.up();

    if (batching_) {
        for (StaticBatcher::Batch* batch : batcher_.batches()) {
            // A batch is culled as a whole, and its mesh is uploaded only once some camera sees
            // it.
            if (!OnLayer(camera, batch->layer) || !frustum.Intersects(batch->bounds)) continue;
            if (batch->gpu.Sync(*batch->mesh).geometry) ++stats_.meshUploads;
            DrawItem item;
            item.material = batch->material.get();
            item.mesh = &batch->gpu;
            item.submesh = 0;
            item.queue = item.material->renderQueue();
            item.distance = Vector3::Distance(batch->bounds.center, camera_position_);
            item.cullBackFaces = item.material->blend == BlendMode::Opaque;
            items_.push_back(item);
            ++stats_.batches;
            stats_.batchedSubmeshes += batch->members;
        }
    }

    for (const Drawable& d : drawables_) {
        if (d.batched) continue;
        Renderer* renderer = d.renderer;
        if (!OnLayer(camera, d.layer) || !frustum.Intersects(d.bounds)) continue;
        const float distance = Vector3::Distance(d.bounds.center, camera_position_);

        if (auto* mr = dynamic_cast<MeshRenderer*>(renderer)) {
            MeshFilter* filter = mr->filter();
            if (!filter || !filter->mesh) continue;
            const uint64_t id = renderer->GetInstanceID();
            // Fetched at the first submesh that needs it, so one Sync serves the whole renderer
            // and a change is counted once.
            GpuMesh* gpu = nullptr;
            for (int s = 0; s < filter->mesh->subMeshCount(); ++s) {
                if (batching_ && batcher_.IsBatched(id, s)) continue;
                if (!gpu) {
                    gpu = &meshes_.Get(filter->mesh, frame_);
                    const MeshUploadPlan plan = gpu->Sync(*filter->mesh);
                    if (plan.geometry) ++stats_.meshUploads;
                    else if (plan.colors) ++stats_.colorUploads;
                }
                if (gpu->SubmeshEmpty(s)) continue;
                const Material& m = MaterialFor(*renderer, s);
                DrawItem item;
                // Items hold bare pointers to materials and textures, so the renderers' lists must
                // not change until DrawItems has finished.
                item.material = &m;
                item.mesh = gpu;
                item.submesh = s;
                item.model = d.model;
                item.queue = m.renderQueue();
                item.sortingOrder = renderer->sortingOrder;
                item.distance = distance;
                // Cutout surfaces are plants and leaves made of single quads, seen from both sides.
                item.cullBackFaces = m.blend == BlendMode::Opaque;
                items_.push_back(item);
            }
        } else if (auto* sr = dynamic_cast<SpriteRenderer*>(renderer)) {
            const BillboardBatch::Range range = billboards_.AppendSprite(*sr, d.model);
            if (range.count == 0) continue;
            const Material* m = sr->material() ? sr->material().get() : sprite_material_.get();
            DrawItem item;
            item.material = m;
            // Takes the place of the material's mainTexture in DrawItems, which lets many sprites
            // share one material.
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
        // Particle systems are filtered by layer only; there is no frustum test for them here.
        if (!system || !system->isActiveAndEnabled() || system->particleCount() == 0) continue;
        if (!OnLayer(camera, system->gameObject().layer)) continue;
        // The quads are built from this camera's right and up vectors, which is why the stream is
        // refilled for every camera.
        const BillboardBatch::Range range = billboards_.AppendParticles(*system, cam_right, cam_up);
        if (range.count == 0) continue;
        DrawItem item;
        item.material = system->material ? system->material.get() : particle_material_.get();
        item.streamFirst = range.first;
        item.streamCount = range.count;
        item.queue = item.material->renderQueue();
        // One distance, from the system's own position, sorts all its particles as a single item.
        item.distance = Vector3::Distance(system->transform().position(), camera_position_);
        item.cullBackFaces = false;
        items_.push_back(item);
    }
    // Uploaded once, after the last append, so that every recorded range is in the buffer before
    // DrawItems uses it.
    if (!billboards_.indices().empty())
        stream_.Upload(billboards_.geometry(), billboards_.colors(), billboards_.indices());
    // DrawItems counts on this order: it draws the sky before the first item past kLastSolidQueue.
    SortDrawItems(items_);
}

// Binds to unit 0. Sync reports whether the texture had to be uploaded, which feeds the counter;
// null binds plain white.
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

// Ask again each frame the id is used: Get passes on the current frame, and a copy that goes
// unused long enough is freed by Sweep, taking its id with it.
unsigned SceneRenderer::TextureId(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return white_.id();
    GpuTexture& gpu = textures_.Get(texture, frame_);
    if (gpu.Sync(*texture)) ++stats_.textureUploads;
    return gpu.id();
}

// Returns 0, GL's "no texture", both for a null target and for one that cannot be synced.
unsigned SceneRenderer::RenderTextureId(const std::shared_ptr<RenderTexture>& target) {
    if (!target) return 0;
    GpuRenderTarget& gpu = targets_.Get(target, frame_);
    return gpu.Sync(*target) ? gpu.colorTexture() : 0;
}

// Draws items_ in sorted order and rebinds only what differs from the item before, using
// bound_material_ and bound_vertices_ as memory. They are cleared first because other code, or an
// earlier camera, may have bound something else.
void SceneRenderer::DrawItems(const Camera& camera, bool sky) {
    // The GUI pass of the last frame changed blending, culling and programs behind our back.
    surfaces_.Invalidate();
    bound_material_ = nullptr;
    bound_vertices_ = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces run clockwise in the engine's left-handed space, and stay so on screen.
    glFrontFace(GL_CW);

    const Matrix4x4 identity;
    const std::shared_ptr<Texture2D>* bound_texture_override = nullptr;
    // Counts as drawn from the start when no sky is wanted, which switches off both DrawSky calls.
    bool sky_drawn = !sky;
    for (const DrawItem& item : items_) {
        // Solid items have filled the depth buffer by now, so the sky shades only the gaps, and
        // later see-through items blend over it. If no item lies past kLastSolidQueue, the call
        // after the loop draws it.
        if (!sky_drawn && item.queue > kLastSolidQueue) {
            DrawSky(camera);
            sky_drawn = true;
            glDepthFunc(GL_LEQUAL);
        }
        const std::shared_ptr<Texture2D>& texture = item.texture ? *item.texture : item.material->mainTexture;
        const SurfacePrograms::Switch use = surfaces_.Use(*item.material, texture != nullptr);
        // A surface whose program fails is left out, and the rest of the frame goes on.
        if (use == SurfacePrograms::Switch::Failed) continue;
        // The texture is compared as well because two sprites can share a material but not a
        // picture. After DrawSky bound_material_ is null, so the next item applies its material in
        // full.
        if (use == SurfacePrograms::Switch::Changed || item.material != bound_material_ ||
            item.texture != bound_texture_override) {
            surfaces_.ApplyMaterial(*item.material);
            if (texture) BindTexture(texture);
            bound_material_ = item.material;
            bound_texture_override = item.texture;
        }
        surfaces_.SetCulling(item.cullBackFaces);
        if (item.mesh) {
            // Neighbouring items that use the same mesh, such as its submeshes, bind it once.
            if (bound_vertices_ != item.mesh) {
                item.mesh->Bind();
                bound_vertices_ = item.mesh;
            }
            surfaces_.SetModel(item.model);
            item.mesh->DrawSubmesh(item.submesh);
        } else {
            if (bound_vertices_ != &stream_) {
                stream_.Bind();
                bound_vertices_ = &stream_;
            }
            // Stream vertices got their place when they were appended, so a model matrix would
            // move them twice.
            surfaces_.SetModel(identity);
            stream_.Draw(item.streamFirst, item.streamCount);
        }
        ++stats_.drawCalls;
        ++stats_.surfaces;
    }
    if (!sky_drawn) DrawSky(camera);
    // Depth writes and blending go back to a plain state by direct GL calls, so surfaces_ has to
    // forget what it remembers.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    surfaces_.Invalidate();
}
