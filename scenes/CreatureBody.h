// CreatureBody.h -- the bodies of the nine species, built from coloured primitives into one mesh each.
#pragma once

#include <memory>

#include "platform/math/Color.h"

class GameObject;
class Material;
class Mesh;

// A body is one mesh with vertex colours drawn with one shared material, so every creature in
// the world costs a single draw call. The eighteen meshes (nine species, normal and evolved) are
// made once on first use and shared by every creature of that form. Bodies face +z, stand on
// y = 0 and are centred on x = z = 0.
//
// Our design: each species has its own silhouette and two-colour scheme (a player tells them
// apart at a glance); the evolved form is 1.4 times larger and wears a gold crown.
struct CreatureBody {
    static constexpr int kSpecies = 9;
    static constexpr float kEvolvedScale = 1.4f;

    // The shared mesh of species `species` (0..8) in its normal or evolved form; null outside 0..8.
    static std::shared_ptr<Mesh> BodyMesh(int species, bool evolved);
    // The one material every body is drawn with (lit, white, tinted by the vertex colours).
    static const std::shared_ptr<Material>& BodyMaterial();
    // The colour of the species' torso, what a player sees first (portraits are painted in it);
    // black outside 0..8.
    static Color MainColour(int species);
    // Height of the body's top above its feet, world units at scale 1.
    static float Height(int species, bool evolved);

    // Makes a child named "Body" of `parent` carrying the species' mesh and a renderer, and
    // answers it (null, making nothing, for a species outside 0..8). Works inside and outside a
    // template's build.
    static GameObject* Build(GameObject& parent, int species, bool evolved);
};
