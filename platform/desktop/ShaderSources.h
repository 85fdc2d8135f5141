// ShaderSources.h -- GLSL bodies of the surface and sky programs (no #version line).
#pragma once

#include <string>

namespace shader_sources {

// Vertex attribute locations shared by every vertex layout the renderer uploads.
enum Attribute { kPosition = 0, kNormal = 1, kUV = 2, kColor = 3 };

// One surface program per combination of these, built when first needed.
enum Shading { kStandard = 0, kUnlit = 1, kVoxelLight = 2, kParticle = 3 };
struct SurfaceVariant {
    Shading shading = kStandard;
    bool textured = true;   // false: the material has no texture, skip the sampler
    bool cutout = false;
    bool fog = false;

    int key() const { return static_cast<int>(shading) | (textured ? 4 : 0) | (cutout ? 8 : 0) | (fog ? 16 : 0); }
    static constexpr int kCount = 32;
    // The "#define" lines that select this variant.
    std::string Defines() const;
};

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace shader_sources
