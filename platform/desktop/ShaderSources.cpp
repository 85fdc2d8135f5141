// ShaderSources.cpp -- the renderer's shaders, kept to what GLSL ES 3.00 also accepts.
#include "platform/desktop/ShaderSources.h"

namespace shader_sources {

const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec4 u_uvTransform;   // xy scale, zw offset of the main texture
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out float v_distance;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_normal = mat3(u_model) * a_normal;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    v_color = a_color;
    v_distance = distance(world.xyz, u_cameraPos);
    gl_Position = u_viewProj * world;
}
)";

// Shading kinds: 0 lit by sun and ambient, 1 unlit, 2 block light carried in the vertex colour
// (rgb block light, a sun light, each level / 15), 3 particles.
const char* const kSurfaceFragment = R"(
precision mediump float;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_distance;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform int u_shading;
uniform float u_alphaCutoff;   // below 0: no cutout
uniform vec3 u_sunDirection;   // the way the light travels, normalised
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
uniform vec4 u_fog;            // x mode (0 off, 1 linear, 2 exp, 3 exp2), y start, z end, w density
uniform vec3 u_fogColor;
out vec4 o_color;
void main() {
    vec4 tex = texture(u_texture, v_uv);
    vec4 c = tex * u_color;
    if (u_shading == 2) {
        // Faces turned away from the sky read a little darker so that block edges show even
        // under even light.
        vec3 n = normalize(v_normal);
        float face = 0.8 + 0.2 * n.y - 0.05 * abs(n.x);
        vec3 light = max(v_color.rgb, vec3(v_color.a));
        c.rgb *= light * face;
    } else {
        c *= v_color;
        if (u_shading == 0) {
            vec3 n = normalize(v_normal);
            float diffuse = max(dot(n, -u_sunDirection), 0.0);
            c.rgb *= u_ambient + u_sunColor * diffuse;
        }
    }
    if (u_alphaCutoff >= 0.0 && c.a < u_alphaCutoff) discard;
    if (u_fog.x > 0.5) {
        float visible = 1.0;
        if (u_fog.x < 1.5) visible = (u_fog.z - v_distance) / max(u_fog.z - u_fog.y, 1e-4);
        else if (u_fog.x < 2.5) visible = exp(-u_fog.w * v_distance);
        else visible = exp(-(u_fog.w * v_distance) * (u_fog.w * v_distance));
        c.rgb = mix(u_fogColor, c.rgb, clamp(visible, 0.0, 1.0));
    }
    o_color = c;
}
)";

// One triangle covering the viewport; the colour follows the view ray's height.
const char* const kSkyVertex = R"(
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
precision mediump float;
in vec2 v_ndc;
uniform vec3 u_forward;   // camera axes in world space
uniform vec3 u_right;
uniform vec3 u_up;
uniform vec2 u_halfExtent;   // half width and height of the view at distance 1 (0 when orthographic)
uniform vec3 u_skyColor;
uniform vec3 u_horizonColor;
out vec4 o_color;
void main() {
    vec3 dir = normalize(u_forward + u_right * (v_ndc.x * u_halfExtent.x) + u_up * (v_ndc.y * u_halfExtent.y));
    float up = clamp(dir.y * 2.5, 0.0, 1.0);
    o_color = vec4(mix(u_horizonColor, u_skyColor, up), 1.0);
}
)";

}  // namespace shader_sources
