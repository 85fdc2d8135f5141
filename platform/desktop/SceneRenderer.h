// SceneRenderer.h -- draws every camera's view of the scene: meshes, sprites, particles, the sky.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/BillboardBatch.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/GpuMesh.h"
#include "platform/desktop/GpuRenderTarget.h"
#include "platform/desktop/GpuResourceCache.h"
#include "platform/desktop/GpuTexture.h"
#include "platform/desktop/ShaderProgram.h"
#include "platform/desktop/StaticBatcher.h"
#include "platform/desktop/StreamBuffer.h"
#include "platform/desktop/SurfacePrograms.h"
#include "platform/math/Bounds.h"

class Camera;
class Material;
class Mesh;
class Renderer;
class RenderTexture;
class Texture2D;

// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    int cameras = 0;
    int surfaces = 0;          // submeshes, batches, sprites and particle systems drawn
    int batches = 0;           // merged still meshes drawn
    int batchedSubmeshes = 0;  // submeshes those batches stand for
    int batchRebuilds = 0;     // batches merged and uploaded again this frame
    int meshUploads = 0;       // meshes whose geometry went to the GPU this frame
    int colorUploads = 0;      // meshes whose colours alone went
    int textureUploads = 0;
};

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Precondition: a GL context is current. False with error() set when a shader fails.
    bool Init();
    const std::string& error() const { return error_; }

    // Every enabled camera in depth order into the screen (`width` x `height` pixels) or its
    // target texture. Without any camera the screen is cleared to black.
    void RenderFrame(int width, int height);
    const RenderStats& stats() const { return stats_; }

    // Merging of meshes that stay still (on by default); off, every submesh is its own draw.
    void SetStaticBatching(bool on) { batching_ = on; }

    // The GL texture of `texture` (uploaded if needed), the white texture for null; for the UI.
    unsigned TextureId(const std::shared_ptr<Texture2D>& texture);
    // The colour texture a camera drew `target` into, 0 before it has been drawn.
    unsigned RenderTextureId(const std::shared_ptr<RenderTexture>& target);

private:
    // A renderer that may be drawn this frame, with its placement worked out once.
    struct Drawable {
        Renderer* renderer = nullptr;
        Matrix4x4 model;
        Bounds bounds;
        int layer = 0;
        bool batched = false;   // every submesh is drawn by the still-mesh batches
    };

    void GatherDrawables();
    void RenderCamera(const Camera& camera, int screenWidth, int screenHeight);
    void Collect(const Camera& camera);
    void DrawSky(const Camera& camera);
    void DrawItems(const Camera& camera, bool sky);
    void BindTexture(const std::shared_ptr<Texture2D>& texture);
    const Material& MaterialFor(const Renderer& renderer, int submesh) const;

    std::string error_;
    SurfacePrograms surfaces_;
    ShaderProgram sky_;
    unsigned sky_vao_ = 0;
    GpuTexture white_;
    std::shared_ptr<Material> default_material_;    // renderers without materials
    std::shared_ptr<Material> sprite_material_;     // sprites without one: unlit, blended
    std::shared_ptr<Material> particle_material_;   // particle systems without one
    GpuResourceCache<Mesh, GpuMesh> meshes_;
    GpuResourceCache<Texture2D, GpuTexture> textures_;
    GpuResourceCache<RenderTexture, GpuRenderTarget> targets_;
    StaticBatcher batcher_;
    bool batching_ = true;
    std::vector<Drawable> drawables_;
    BillboardBatch billboards_;
    StreamBuffer stream_;
    std::vector<DrawItem> items_;
    RenderStats stats_;
    uint64_t frame_ = 0;

    Vector3 camera_position_;   // of the camera being drawn
    // State already set, so that equal consecutive draws skip the calls.
    const Material* bound_material_ = nullptr;
    const void* bound_vertices_ = nullptr;
};
