// CreatureBody.cpp -- the nine species' silhouettes and colours, merged into one mesh per form.
#include "scenes/CreatureBody.h"

#include <array>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace {

enum class Shape { Box, Ball, Pill, Rod };

// One primitive of a body: `size` is its full extent on each local axis (a rod or pill is
// `size.y` long), rotated by `euler` degrees, centred on `at`.
struct Part {
    Shape shape;
    Vector3 at;
    Vector3 size;
    Color color;
    Vector3 euler = Vector3::zero();
};
using Parts = std::vector<Part>;

// Low-poly shapes: a body has a few dozen parts and 30 of them share a frame.
const Mesh& Unit(Shape shape) {
    static const std::array<std::shared_ptr<Mesh>, 4> units = {
        Primitives::Cube(), Primitives::Sphere(12, 8), Primitives::Capsule(12, 4), Primitives::Cylinder(12)};
    return *units[static_cast<int>(shape)];
}

// The unit primitives' extent on y (pill and rod are 2 tall).
float UnitHeight(Shape shape) { return shape == Shape::Pill || shape == Shape::Rod ? 2.0f : 1.0f; }

const Color kWhite(0.97f, 0.97f, 0.97f);
const Color kPupil(0.06f, 0.06f, 0.08f);
const Color kGold(1.0f, 0.8f, 0.15f);

// A pair of eyes looking along +z: white balls of `size` with dark pupils in front.
void AddEyes(Parts& p, float x, float y, float z, float size) {
    for (float side : {-1.0f, 1.0f}) {
        p.push_back({Shape::Ball, {side * x, y, z}, Vector3::one() * size, kWhite});
        p.push_back({Shape::Ball, {side * x, y, z + size * 0.35f}, Vector3::one() * size * 0.5f, kPupil});
    }
}

void AddLegs(Parts& p, float x, float front, float back, float length, float thick, Color color) {
    for (float side : {-1.0f, 1.0f})
        for (float z : {front, back})
            p.push_back({Shape::Rod, {side * x, length * 0.5f, z}, {thick, length, thick}, color});
}

// Bat: a purple ball with wide dark wings and pointed ears.
Parts Bat() {
    const Color fur(0.5f, 0.28f, 0.68f), wing(0.22f, 0.1f, 0.32f);
    Parts p = {
        {Shape::Ball, {0, 0.6f, 0}, {0.6f, 0.6f, 0.55f}, fur},
        {Shape::Box, {-0.58f, 0.68f, -0.05f}, {0.75f, 0.5f, 0.04f}, wing, {0, 0, -25}},
        {Shape::Box, {0.58f, 0.68f, -0.05f}, {0.75f, 0.5f, 0.04f}, wing, {0, 0, 25}},
        {Shape::Box, {-0.15f, 0.95f, 0}, {0.1f, 0.3f, 0.08f}, wing, {0, 0, 15}},
        {Shape::Box, {0.15f, 0.95f, 0}, {0.1f, 0.3f, 0.08f}, wing, {0, 0, -15}},
        {Shape::Rod, {-0.12f, 0.15f, 0}, {0.06f, 0.3f, 0.06f}, wing},
        {Shape::Rod, {0.12f, 0.15f, 0}, {0.06f, 0.3f, 0.06f}, wing},
    };
    AddEyes(p, 0.13f, 0.68f, 0.24f, 0.13f);
    return p;
}

// Bee: a long yellow body with black rings, glassy wings on top and a sting behind.
Parts Bee() {
    const Color yellow(1.0f, 0.85f, 0.1f), black(0.1f, 0.08f, 0.05f), glass(0.8f, 0.92f, 1.0f);
    Parts p = {
        {Shape::Ball, {0, 0.5f, -0.05f}, {0.55f, 0.55f, 0.9f}, yellow},
        {Shape::Rod, {0, 0.5f, -0.02f}, {0.57f, 0.1f, 0.57f}, black, {90, 0, 0}},
        {Shape::Rod, {0, 0.5f, -0.24f}, {0.5f, 0.1f, 0.5f}, black, {90, 0, 0}},
        {Shape::Ball, {0, 0.6f, 0.42f}, {0.42f, 0.42f, 0.42f}, yellow},
        {Shape::Box, {-0.25f, 0.86f, -0.05f}, {0.42f, 0.03f, 0.26f}, glass, {0, 0, 20}},
        {Shape::Box, {0.25f, 0.86f, -0.05f}, {0.42f, 0.03f, 0.26f}, glass, {0, 0, -20}},
        {Shape::Box, {0, 0.48f, -0.55f}, {0.08f, 0.08f, 0.2f}, black},
        {Shape::Rod, {-0.08f, 0.85f, 0.5f}, {0.03f, 0.25f, 0.03f}, black, {-30, 0, 0}},
        {Shape::Rod, {0.08f, 0.85f, 0.5f}, {0.03f, 0.25f, 0.03f}, black, {-30, 0, 0}},
    };
    AddLegs(p, 0.14f, 0.15f, -0.2f, 0.25f, 0.05f, black);
    AddEyes(p, 0.11f, 0.66f, 0.6f, 0.12f);
    return p;
}

// Bulb: a squat teal four-legged body carrying a big green bulb on its back.
Parts Bulb() {
    const Color skin(0.35f, 0.78f, 0.65f), bulb(0.15f, 0.5f, 0.22f);
    Parts p = {
        {Shape::Ball, {0, 0.38f, 0}, {0.8f, 0.5f, 0.75f}, skin},
        {Shape::Ball, {0, 0.55f, 0.38f}, {0.5f, 0.45f, 0.45f}, skin},
        {Shape::Ball, {0, 0.8f, -0.12f}, {0.6f, 0.65f, 0.6f}, bulb},
        {Shape::Box, {0, 1.15f, -0.12f}, {0.06f, 0.2f, 0.06f}, bulb},
    };
    AddLegs(p, 0.26f, 0.22f, -0.22f, 0.25f, 0.16f, skin);
    AddEyes(p, 0.12f, 0.62f, 0.58f, 0.12f);
    return p;
}

// Charm: an upright orange lizard with a cream belly and a flame on its tail tip.
Parts Charm() {
    const Color orange(1.0f, 0.5f, 0.12f), cream(1.0f, 0.88f, 0.6f), flame(1.0f, 0.2f, 0.05f);
    Parts p = {
        {Shape::Pill, {0, 0.5f, 0}, {0.45f, 0.8f, 0.4f}, orange},
        {Shape::Ball, {0, 0.48f, 0.15f}, {0.34f, 0.45f, 0.14f}, cream},
        {Shape::Ball, {0, 1.0f, 0.05f}, {0.46f, 0.44f, 0.46f}, orange},
        {Shape::Rod, {0, 0.35f, -0.35f}, {0.1f, 0.45f, 0.1f}, orange, {-60, 0, 0}},
        {Shape::Ball, {0, 0.5f, -0.58f}, {0.22f, 0.3f, 0.22f}, Color(1.0f, 0.85f, 0.1f)},
        {Shape::Ball, {0, 0.6f, -0.58f}, {0.15f, 0.25f, 0.15f}, flame},
        {Shape::Rod, {-0.32f, 0.6f, 0.05f}, {0.09f, 0.3f, 0.09f}, orange, {0, 0, 40}},
        {Shape::Rod, {0.32f, 0.6f, 0.05f}, {0.09f, 0.3f, 0.09f}, orange, {0, 0, -40}},
        {Shape::Rod, {-0.12f, 0.08f, 0}, {0.14f, 0.16f, 0.14f}, orange},
        {Shape::Rod, {0.12f, 0.08f, 0}, {0.14f, 0.16f, 0.14f}, orange},
    };
    AddEyes(p, 0.1f, 1.05f, 0.23f, 0.11f);
    return p;
}

// Eve: a brown fox-like runner with tall ears, a cream collar and a bushy tail.
Parts Eve() {
    const Color brown(0.6f, 0.38f, 0.18f), cream(0.96f, 0.9f, 0.72f);
    Parts p = {
        {Shape::Ball, {0, 0.48f, 0}, {0.45f, 0.45f, 0.75f}, brown},
        {Shape::Ball, {0, 0.62f, 0.28f}, {0.5f, 0.35f, 0.3f}, cream},
        {Shape::Ball, {0, 0.8f, 0.4f}, {0.42f, 0.4f, 0.42f}, brown},
        {Shape::Box, {-0.14f, 1.1f, 0.36f}, {0.12f, 0.38f, 0.05f}, brown, {0, 0, 18}},
        {Shape::Box, {0.14f, 1.1f, 0.36f}, {0.12f, 0.38f, 0.05f}, brown, {0, 0, -18}},
        {Shape::Ball, {0, 0.7f, -0.48f}, {0.28f, 0.28f, 0.5f}, brown, {-40, 0, 0}},
        {Shape::Ball, {0, 0.88f, -0.62f}, {0.2f, 0.2f, 0.2f}, cream},
    };
    AddLegs(p, 0.13f, 0.22f, -0.22f, 0.3f, 0.08f, brown);
    AddEyes(p, 0.1f, 0.85f, 0.58f, 0.11f);
    return p;
}

// Gloomer: a round dark-blue body wearing a big red flower with an orange heart.
Parts Gloomer() {
    const Color blue(0.18f, 0.22f, 0.55f), petal(0.85f, 0.12f, 0.18f), heart(1.0f, 0.55f, 0.1f);
    Parts p = {
        {Shape::Ball, {0, 0.42f, 0}, {0.66f, 0.62f, 0.62f}, blue},
        {Shape::Rod, {0, 0.8f, 0}, {0.12f, 0.16f, 0.12f}, Color(0.2f, 0.45f, 0.2f)},
        {Shape::Ball, {0, 0.92f, 0}, {0.2f, 0.1f, 0.2f}, heart},
        {Shape::Rod, {-0.16f, 0.08f, 0.05f}, {0.16f, 0.16f, 0.2f}, blue},
        {Shape::Rod, {0.16f, 0.08f, 0.05f}, {0.16f, 0.16f, 0.2f}, blue},
    };
    for (int k = 0; k < 5; ++k) {
        const float yaw = 72.0f * static_cast<float>(k);
        const Vector3 out = Quaternion::Euler(0, yaw, 0) * Vector3(0, 0, 0.22f);
        p.push_back({Shape::Ball, {out.x, 0.9f, out.z}, {0.26f, 0.07f, 0.4f}, petal, {0, yaw, 0}});
    }
    AddEyes(p, 0.13f, 0.5f, 0.28f, 0.12f);
    return p;
}

// Whisp: a pale floating ghost that narrows to a wisp, with stubby arms and a glowing core.
Parts Whisp() {
    const Color pale(0.82f, 0.78f, 1.0f), glow(0.55f, 0.9f, 1.0f);
    Parts p = {
        {Shape::Ball, {0, 0.9f, 0}, {0.62f, 0.62f, 0.62f}, pale},
        {Shape::Ball, {0, 0.5f, 0}, {0.46f, 0.45f, 0.46f}, pale},
        {Shape::Ball, {0, 0.22f, -0.05f}, {0.28f, 0.3f, 0.28f}, pale},
        {Shape::Ball, {0, 0.06f, -0.12f}, {0.13f, 0.13f, 0.13f}, glow},
        {Shape::Ball, {0, 0.55f, 0.15f}, {0.2f, 0.2f, 0.2f}, glow},
        {Shape::Ball, {-0.32f, 0.62f, 0}, {0.18f, 0.14f, 0.14f}, pale},
        {Shape::Ball, {0.32f, 0.62f, 0}, {0.18f, 0.14f, 0.14f}, pale},
    };
    AddEyes(p, 0.13f, 0.96f, 0.27f, 0.14f);
    return p;
}

// Rat: a low grey body, big round pink ears and a long thin pink tail.
Parts Rat() {
    const Color grey(0.55f, 0.5f, 0.56f), pink(0.96f, 0.6f, 0.7f);
    Parts p = {
        {Shape::Ball, {0, 0.28f, 0}, {0.42f, 0.36f, 0.72f}, grey},
        {Shape::Ball, {0, 0.34f, 0.42f}, {0.3f, 0.28f, 0.38f}, grey},
        {Shape::Rod, {-0.14f, 0.52f, 0.36f}, {0.24f, 0.03f, 0.24f}, pink, {90, 0, 0}},
        {Shape::Rod, {0.14f, 0.52f, 0.36f}, {0.24f, 0.03f, 0.24f}, pink, {90, 0, 0}},
        {Shape::Ball, {0, 0.33f, 0.62f}, {0.07f, 0.07f, 0.07f}, pink},
        {Shape::Rod, {0, 0.2f, -0.7f}, {0.04f, 0.75f, 0.04f}, pink, {80, 0, 0}},
    };
    AddLegs(p, 0.12f, 0.2f, -0.2f, 0.12f, 0.07f, pink);
    AddEyes(p, 0.08f, 0.4f, 0.57f, 0.08f);
    return p;
}

// Waterboy: an upright blue turtle with a brown shell on its back and a cream belly.
Parts Waterboy() {
    const Color blue(0.3f, 0.62f, 0.97f), shell(0.55f, 0.34f, 0.18f), cream(0.98f, 0.92f, 0.7f);
    Parts p = {
        {Shape::Pill, {0, 0.48f, 0}, {0.5f, 0.75f, 0.45f}, blue},
        {Shape::Ball, {0, 0.5f, -0.2f}, {0.62f, 0.72f, 0.32f}, shell},
        {Shape::Ball, {0, 0.46f, 0.18f}, {0.36f, 0.48f, 0.12f}, cream},
        {Shape::Ball, {0, 1.0f, 0.05f}, {0.46f, 0.44f, 0.46f}, blue},
        {Shape::Ball, {0, 0.25f, -0.4f}, {0.16f, 0.16f, 0.22f}, blue},
        {Shape::Rod, {-0.33f, 0.58f, 0.05f}, {0.1f, 0.3f, 0.1f}, blue, {0, 0, 35}},
        {Shape::Rod, {0.33f, 0.58f, 0.05f}, {0.1f, 0.3f, 0.1f}, blue, {0, 0, -35}},
        {Shape::Rod, {-0.13f, 0.08f, 0}, {0.15f, 0.16f, 0.15f}, blue},
        {Shape::Rod, {0.13f, 0.08f, 0}, {0.15f, 0.16f, 0.15f}, blue},
    };
    AddEyes(p, 0.1f, 1.05f, 0.23f, 0.11f);
    return p;
}

Parts SpeciesParts(int species) {
    switch (species) {
    case 0: return Bat();
    case 1: return Bee();
    case 2: return Bulb();
    case 3: return Charm();
    case 4: return Eve();
    case 5: return Gloomer();
    case 6: return Whisp();
    case 7: return Rat();
    default: return Waterboy();
    }
}

float TopOf(const Parts& parts) {
    float top = 0.0f;
    for (const Part& part : parts) top = std::max(top, part.at.y + 0.5f * part.size.y);
    return top;
}

// The evolved mark: a gold band with five points, floating just above the head.
void AddCrown(Parts& p, float top) {
    const float y = top + 0.08f;
    p.push_back({Shape::Rod, {0, y, 0}, {0.34f, 0.06f, 0.34f}, kGold});
    for (int k = 0; k < 5; ++k) {
        const Vector3 out = Quaternion::Euler(0, 72.0f * static_cast<float>(k), 0) * Vector3(0, 0, 0.15f);
        p.push_back({Shape::Box, {out.x, y + 0.08f, out.z}, {0.06f, 0.12f, 0.06f}, kGold, {0, 72.0f * k, 0}});
    }
}

std::shared_ptr<Mesh> Merge(const Parts& parts, float scale, const char* name) {
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (const Part& part : parts) {
        const Mesh& unit = Unit(part.shape);
        const Quaternion rotation = Quaternion::Euler(part.euler);
        const Vector3 stretch(part.size.x, part.size.y / UnitHeight(part.shape), part.size.z);
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < unit.vertexCount(); ++i) {
            vertices.push_back((part.at + rotation * Vector3::Scale(stretch, unit.vertices()[i])) * scale);
            // Normals of a stretched shape go through the inverse scale.
            const Vector3 n = unit.normals()[i];
            normals.push_back((rotation * Vector3(n.x / stretch.x, n.y / stretch.y, n.z / stretch.z)).normalized());
            colors.push_back(part.color);
        }
        for (int index : unit.GetTriangles(0)) triangles.push_back(base + index);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles), 0);
    return mesh;
}

bool InRange(int species) { return species >= 0 && species < CreatureBody::kSpecies; }

}  // namespace

std::shared_ptr<Mesh> CreatureBody::BodyMesh(int species, bool evolved) {
    if (!InRange(species)) return nullptr;
    static std::array<std::shared_ptr<Mesh>, 2 * kSpecies> meshes;
    std::shared_ptr<Mesh>& mesh = meshes[species * 2 + (evolved ? 1 : 0)];
    if (!mesh) {
        Parts parts = SpeciesParts(species);
        if (evolved) AddCrown(parts, TopOf(parts));
        mesh = Merge(parts, evolved ? kEvolvedScale : 1.0f, evolved ? "CreatureBodyEvolved" : "CreatureBody");
    }
    return mesh;
}

const std::shared_ptr<Material>& CreatureBody::BodyMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Create(ShaderKind::Standard);
        m->name = "CreatureBody";
        return m;
    }();
    return material;
}

Color CreatureBody::MainColour(int species) {
    // Every species' first part is its torso.
    return InRange(species) ? SpeciesParts(species).front().color : Color::black();
}

float CreatureBody::Height(int species, bool evolved) {
    const std::shared_ptr<Mesh> mesh = BodyMesh(species, evolved);
    if (!mesh) return 0.0f;
    const Bounds& b = mesh->bounds();
    return b.center.y + b.extents.y;
}

GameObject* CreatureBody::Build(GameObject& parent, int species, bool evolved) {
    std::shared_ptr<Mesh> mesh = BodyMesh(species, evolved);
    if (!mesh) return nullptr;
    GameObject* body = parent.scene().CreateObject("Body", &parent.transform());
    body->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    body->AddComponent<MeshRenderer>()->SetMaterial(BodyMaterial());
    return body;
}
