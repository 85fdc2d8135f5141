// ShaderSources.h -- GLSL bodies of the surface and sky programs (no #version line).
#pragma once

namespace shader_sources {

// Vertex attribute locations shared by every vertex layout the renderer uploads.
enum Attribute { kPosition = 0, kNormal = 1, kUV = 2, kColor = 3 };

// Values of the surface program's u_shading, one per material shader kind.
enum Shading { kStandard = 0, kUnlit = 1, kVoxelLight = 2, kParticle = 3 };

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace shader_sources
