// ShaderSources.cpp -- the renderer's shaders, kept to what GLSL ES 3.00 also accepts.
#include "platform/desktop/ShaderSources.h"

namespace shader_sources {

std::string SurfaceVariant::Defines() const {
    static const char* const kShading[] = {"#define SHADING_STANDARD\n", "#define SHADING_UNLIT\n",
                                           "#define SHADING_VOXEL\n", "#define SHADING_PARTICLE\n"};
    std::string out = kShading[shading];
    if (textured) out += "#define TEXTURED\n";
    if (cutout) out += "#define CUTOUT\n";
    if (fog) out += "#define FOG\n";
    return out;
}

// Lighting, the material colour and fog are worked out per vertex: surfaces are flat faces and
// chunk light is smoothed per vertex anyway, and a software rasteriser pays for every
// instruction per pixel.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec4 u_uvTransform;    // xy scale, zw offset of the main texture
uniform vec4 u_color;          // the material's colour
uniform vec3 u_sunDirection;   // the way the light travels, normalised
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
uniform vec4 u_fog;            // x mode (1 linear, 2 exp, 3 exp2), y start, z end, w density
// Centroid: under multisampling a pixel on a face's edge is shaded at a point inside the face, not
// at its centre beyond the edge, so an atlas tile's coordinates are not carried past the tile.
centroid out vec2 v_uv;
out vec4 v_color;
#ifdef FOG
out float v_fog;
#endif
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 n = normalize(mat3(u_model) * a_normal);
    vec4 c = u_color;
#if defined(SHADING_VOXEL)
    // Block light in rgb, sun light in alpha, each level / 15. Faces turned away from the sky
    // read a little darker so that block edges show under even light.
    float face = 0.8 + 0.2 * n.y - 0.05 * abs(n.x);
    c.rgb *= max(a_color.rgb, vec3(a_color.a)) * face;
#else
    c *= a_color;
#if defined(SHADING_STANDARD)
    c.rgb *= u_ambient + u_sunColor * max(dot(n, -u_sunDirection), 0.0);
#endif
#endif
    v_color = c;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
#ifdef FOG
    float d = distance(world.xyz, u_cameraPos);
    float visible = 1.0;
    if (u_fog.x < 1.5) visible = (u_fog.z - d) / max(u_fog.z - u_fog.y, 1e-4);
    else if (u_fog.x < 2.5) visible = exp(-u_fog.w * d);
    else visible = exp(-(u_fog.w * d) * (u_fog.w * d));
    v_fog = clamp(visible, 0.0, 1.0);
#endif
    gl_Position = u_viewProj * world;
}
)";

const char* const kSurfaceFragment = R"(
precision mediump float;
centroid in vec2 v_uv;
in vec4 v_color;
#ifdef FOG
in float v_fog;
uniform vec3 u_fogColor;
#endif
#ifdef TEXTURED
uniform sampler2D u_texture;
#endif
#ifdef CUTOUT
uniform float u_alphaCutoff;
#endif
out vec4 o_color;
void main() {
#ifdef TEXTURED
    vec4 c = texture(u_texture, v_uv) * v_color;
#else
    vec4 c = v_color;
#endif
#ifdef CUTOUT
    if (c.a < u_alphaCutoff) discard;
#endif
#ifdef FOG
    c.rgb = mix(u_fogColor, c.rgb, v_fog);
#endif
    o_color = c;
}
)";

// A strip of kSkyBands bands over the whole viewport, drawn at the far plane after the opaque
// surfaces so that only uncovered pixels are shaded; the colour follows each vertex's view ray
// height and is interpolated between.
const char* const kSkyVertex = R"(
uniform vec3 u_forward;      // camera axes in world space
uniform vec3 u_right;
uniform vec3 u_up;
uniform vec2 u_halfExtent;   // half width and height of the view at distance 1 (0 when orthographic)
uniform vec3 u_skyColor;
uniform vec3 u_horizonColor;
uniform float u_bands;
out vec3 v_color;
void main() {
    float row = float(gl_VertexID / 2);
    vec2 p = vec2(float(gl_VertexID % 2) * 2.0 - 1.0, row / u_bands * 2.0 - 1.0);
    vec3 dir = normalize(u_forward + u_right * (p.x * u_halfExtent.x) + u_up * (p.y * u_halfExtent.y));
    v_color = mix(u_horizonColor, u_skyColor, clamp(dir.y * 2.5, 0.0, 1.0));
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
precision mediump float;
in vec3 v_color;
out vec4 o_color;
void main() { o_color = vec4(v_color, 1.0); }
)";

}  // namespace shader_sources
