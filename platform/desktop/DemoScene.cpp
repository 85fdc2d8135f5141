// DemoScene.cpp -- the demonstration objects.
#include "platform/desktop/DemoScene.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

namespace {

// Fills a scene with a camera, lit, textured and vertex-coloured cubes, a sprite, a spark fountain
// and, on request, a large field of cubes. Small helpers make the meshes, materials and pictures
// in code, so the scene needs no asset files. Everything is created between one BeginBuild and
// EndBuild pair, and parents are made before their children because a child is given its parent on
// creation.
GameObject* MeshObject(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material, Vector3 position, Vector3 scale,
                       Transform* parent = nullptr) {
    GameObject* obj = scene.CreateObject(name, parent);
    // Local values, so with a parent they are measured in the parent's space.
    obj->transform().SetLocalPosition(position);
    obj->transform().SetLocalScale(scale);
    obj->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    obj->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
    return obj;
}

// Each call makes a new material, so recolouring one object leaves the others alone.
std::shared_ptr<Material> Lit(Color c) {
    auto m = Material::Create(ShaderKind::Standard);
    m->color = c;
    return m;
}

// An 8 x 8 checker of two greens with a dark border: sharp texels show point filtering.
std::shared_ptr<Texture2D> PixelArt() {
    auto tex = std::make_shared<Texture2D>(8, 8);
    tex->name = "demo-checker";
    tex->filterMode = FilterMode::Point;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool border = x == 0 || y == 0 || x == 7 || y == 7;
            const bool dark = ((x + y) & 1) != 0;
            // The border wins over the checker. Inside it the parity of x + y picks the green: (2,
            // 3) is dark, (2, 4) light.
            tex->SetPixel32(x, y, border ? Color32(40, 30, 20) : dark ? Color32(60, 150, 50) : Color32(150, 220, 90));
        }
    // Comes after the last pixel is written, so that the finished picture is what gets applied.
    tex->Apply();
    return tex;
}

// A pink disc on a transparent square, which shows whether the sprite's alpha is respected.
std::shared_ptr<Texture2D> SpritePicture() {
    auto tex = std::make_shared<Texture2D>(16, 16);
    tex->name = "demo-sprite";
    tex->filterMode = FilterMode::Point;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
            // The centre lies at 7.5, midway between pixels 0 and 15. In the outermost rows and
            // columns one squared offset is already 56.25, above the limit of 56, so the whole
            // edge stays transparent.
            const bool inside = dx * dx + dy * dy < 56.0f;
            tex->SetPixel32(x, y, inside ? Color32(255, 140, 200, 255) : Color32(0, 0, 0, 0));
        }
    tex->Apply();
    return tex;
}

// A cube whose vertex colours carry block light (rgb) rising from dark at the bottom to full at
// the top, and no sun light (alpha 0).
std::shared_ptr<Mesh> LightRampCube() {
    std::shared_ptr<Mesh> mesh = Primitives::Cube();
    std::vector<Color> colors;
    for (const Vector3& v : mesh->vertices()) {
        // Splitting at y = 0 relies on the cube being centred on its origin. The lower vertices
        // get about 0.13, and the blend between the two levels makes the ramp.
        const float level = v.y > 0.0f ? 1.0f : 2.0f / 15.0f;
        colors.push_back(Color(level, level, level, 0.0f));
    }
    mesh->SetColors(colors);
    return mesh;
}

// Builds a wall of cubes facing the z axis, filled row by row from the bottom, to load the
// renderer with many separate meshes. They share one material and one parent.
void AddField(Scene& scene, int count) {
    auto material = Material::Create(ShaderKind::Standard);
    GameObject* root = scene.CreateObject("field");
    constexpr int kColumns = 50;
    for (int i = 0; i < count; ++i) {
        // Cube 123 lands in column 23 of row 2.
        const int col = i % kColumns, row = i / kColumns;
        // Each cube gets its own mesh, coloured per vertex, as chunk meshes are.
        std::shared_ptr<Mesh> mesh = Primitives::Cube();
        // Red rises and blue falls from left to right. Green climbs by 0.02 a row and starts over
        // every 30 rows, so it peaks at 0.98 and stays below 1.
        const Color c(0.3f + 0.7f * static_cast<float>(col) / kColumns, 0.4f + 0.02f * static_cast<float>(row % 30),
                      0.9f - 0.6f * static_cast<float>(col) / kColumns);
        // The colour list needs exactly one entry per vertex, so its length comes from the mesh.
        mesh->SetColors(std::vector<Color>(static_cast<size_t>(mesh->vertexCount()), c));
        // The half-step centres the columns on x = 0: they run from -24.5 to 24.5, one unit apart.
        // Rows start at y = -17 and grow upward with the count.
        const Vector3 p(static_cast<float>(col) - kColumns * 0.5f + 0.5f, static_cast<float>(row) - 17.0f, 40.0f);
        MeshObject(scene, "field cube", std::move(mesh), material, p, Vector3(0.8f, 0.8f, 0.8f), &root->transform());
    }
}

}  // namespace

void DemoScene::Build(Scene& scene, int fieldMeshes) {
    // One build, so that every field below is in place before the components wake (the
    // particle system plays on waking with the seed set here).
    scene.BeginBuild();

    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(kCameraPosition);
    // Needs the position set first, as the direction is measured from where the camera stands.
    cam->transform().LookAt(kCameraTarget);
    Camera* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 60.0f;
    camera->farClipPlane = 200.0f;
    camera->clearFlags = CameraClearFlags::Skybox;

    MeshObject(scene, "ground", Primitives::Plane(4), Lit(Color(0.45f, 0.62f, 0.38f)), Vector3(0, 0, 8),
               Vector3(3, 1, 3));
    MeshObject(scene, "red cube", Primitives::Cube(), Lit(Color::red()), kRedCube, Vector3(1.6f, 1.6f, 1.6f));
    GameObject* green =
        MeshObject(scene, "green cube", Primitives::Cube(), Lit(Color::green()), kGreenCube, Vector3(1.6f, 1.6f, 1.6f));
    // The turn carries the yellow child along. In this cube's space its offset of 0.85 becomes
    // 1.36 world units, and its scale of 0.35 becomes 0.56.
    green->transform().SetLocalEulerAngles(Vector3(0, 25, 0));
    // Child of the green cube: its place and size are relative to the green cube's.
    MeshObject(scene, "yellow cube", Primitives::Cube(), Lit(Color(1.0f, 0.9f, 0.1f)), Vector3(0, 0.85f, 0),
               Vector3(0.35f, 0.35f, 0.35f), &green->transform());
    MeshObject(scene, "blue cube", Primitives::Cube(), Lit(Color::blue()), kBlueCube, Vector3(1.6f, 1.6f, 1.6f));

    // Unlit, so the checker's colours do not depend on the scene's lighting.
    auto textured = Material::Create(ShaderKind::Unlit);
    textured->mainTexture = PixelArt();
    MeshObject(scene, "textured cube", Primitives::Cube(), textured, Vector3(-4.6f, 0.8f, 6.0f),
               Vector3(1.4f, 1.4f, 1.4f));
    // This shader kind goes with the mesh below, whose vertex colours hold light levels and not
    // paint; the tint comes from the material.
    auto voxel = Material::Create(ShaderKind::VoxelLight);
    voxel->color = Color(0.9f, 0.8f, 0.6f);
    MeshObject(scene, "block-lit cube", LightRampCube(), voxel, Vector3(4.6f, 0.8f, 6.0f), Vector3(1.4f, 1.4f, 1.4f));

    GameObject* sprite = scene.CreateObject("sprite");
    sprite->transform().SetPosition(Vector3(-1.3f, 3.0f, 9.0f));
    auto* sr = sprite->AddComponent<SpriteRenderer>();
    // The rectangle takes in the whole 16 x 16 picture, and the pivot at its middle puts the
    // disc's centre on the object's position.
    sr->sprite = Sprite::Create(SpritePicture(), Rect(0, 0, 16, 16), Vector2(0.5f, 0.5f), 16.0f);

    GameObject* sparks = scene.CreateObject("sparks");
    sparks->transform().SetPosition(Vector3(1.3f, 2.2f, 9.0f));
    sparks->transform().SetEulerAngles(Vector3(-90, 0, 0));   // the cone's +z points up
    auto* ps = sparks->AddComponent<ParticleSystem>();
    // The automatic seed has to be off for the fixed one to count; together they make the sparks
    // repeatable from run to run.
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 7;
    ps->startLifetime = 1.5f;
    ps->startSpeed = 2.0f;
    ps->startSize = 0.18f;
    ps->startColor = Color(1.0f, 0.75f, 0.2f, 1.0f);
    ps->gravityModifier = 0.3f;
    // At 40 a second, each living 1.5 seconds, the steady stream settles at about 60 live sparks,
    // with the burst on top.
    ps->emission.rateOverTime = 40.0f;
    ps->emission.burstCount = 20;
    ps->shape.radius = 0.1f;
    ps->colorOverLifetime.enabled = true;
    // Additive blending brightens whatever lies behind, so overlapping sparks glow instead of
    // covering each other.
    ps->material = Material::Create(ShaderKind::Particle, BlendMode::Additive);

    // Zero or a negative count leaves the field out. It stays inside the build so that its cubes
    // wake with the rest.
    if (fieldMeshes > 0) AddField(scene, fieldMeshes);
    // Must close the BeginBuild above on every path; a new early return in between would leave the
    // build open.
    scene.EndBuild();
}
