// Material.h -- how a surface is drawn: shader kind, blend, colour, main texture, draw queue.
#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Texture2D;

// What the window's shader does with a surface.
enum class ShaderKind {
    // Texture x colour x vertex colour, lit by the sun direction and the ambient light
    // (creature bodies made of primitives, props).
    Standard,
    // Texture x colour x vertex colour, no lighting (markers, sky-independent icons).
    Unlit,
    // Block chunks: texture x colour, shaded by the light carried in the vertex colours:
    // block light in r, g, b and sun light in a, each level / 15.
    VoxelLight,
    // Camera-facing particle quads: texture x colour x particle colour.
    Particle,
};

// How the result meets what is already drawn.
enum class BlendMode {
    Opaque,
    // Opaque where texture alpha x colour alpha >= alphaCutoff, discarded elsewhere (leaves, plants).
    Cutout,
    // Alpha blended, drawn after opaque surfaces back to front (water, fading effects).
    Transparent,
    // Added onto what is behind (glows, sparks).
    Additive,
};

// Shared by pointer (std::shared_ptr<Material>): changing a field changes every surface that
// uses it, as a shared material does. Copy-construct one to get an independent copy.
class Material {
public:
    Material() = default;
    explicit Material(ShaderKind kind, BlendMode blendMode = BlendMode::Opaque) : shader(kind), blend(blendMode) {}

    static std::shared_ptr<Material> Create(ShaderKind kind, BlendMode blendMode = BlendMode::Opaque) {
        return std::make_shared<Material>(kind, blendMode);
    }

    std::string name;
    ShaderKind shader = ShaderKind::Standard;
    BlendMode blend = BlendMode::Opaque;
    Color color = Color::white();
    // Null draws as if the texture were plain white.
    std::shared_ptr<Texture2D> mainTexture;
    Vector2 mainTextureOffset = Vector2::zero();
    Vector2 mainTextureScale = Vector2::one();
    // Cutout threshold on the final alpha.
    float alphaCutoff = 0.5f;
    // -1: the blend mode's default queue (see renderQueue()); otherwise drawn in this queue.
    int customRenderQueue = -1;

    // Queues: 2000 opaque, 2450 cutout, 3000 transparent and additive. Lower draws first.
    int renderQueue() const;
    bool isTransparent() const { return blend == BlendMode::Transparent || blend == BlendMode::Additive; }
};
