/*
 * Holds the bodies of the GLSL programs, which compile only behind a header that gives the version
 * and defines `SHADING`, `MAX_JOINTS` and `SAMPLES` where they are used. The mesh and canvas
 * vertex shaders both feed `kFragment` through `v_color` and `v_uv`, while the resolve pair stands
 * alone. Both stages of a program need the same defines: a fragment shader with `TEXTURED` reads a
 * `v_uv` that a mesh vertex shader without it never declares, and the program fails to link.
 */
#pragma once

#include <string_view>

/// Without a graphics chip every instruction for a pixel counts, so all the shading is done for the vertices.
/// Colours leave a shader premultiplied. Uniforms are vec4; those without "u_" are properties of the material.
namespace ShaderSources {

// At most one of `LIT`, `SILHOUETTE` and `WATER` takes effect, in that order; with none, the
// colour is the vertex's times the material's. `u_fogRange` holds the start and one over the
// length: with 50 and 0.01, a vertex 100 away is half fogged. `SKY` transforms with w = 0, so the
// camera's position cannot shift it, and sets z just short of the far plane. Joint weights have to
// sum to one, since the position is not divided by w. Clamping comes before premultiplying, which
// keeps rgb within alpha until `u_covers` scales alpha alone.
inline constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_normal;
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;

uniform mat4 u_viewProjection, u_toWorld;
uniform vec4 u_eye, u_toSun, u_sun, u_skyAmbient, u_groundAmbient, u_fog, u_fogRange, u_tint;
uniform vec4 u_covers; // 0 for light that only adds
uniform vec4 u_drift;
uniform vec4 color, glow, farColor, farDistance, waveHeight, waveLength, glitter, _WaveOffset;

SHADING out vec4 v_color;
#ifdef TEXTURED
out vec2 v_uv;
#endif

const float TURN = 6.2831853;

#ifdef SKINNED
uniform mat4 u_joints[MAX_JOINTS];
mat4 toWorld() {
    ivec4 joint = ivec4(a_joints);
    return u_joints[joint.x] * a_weights.x + u_joints[joint.y] * a_weights.y +
           u_joints[joint.z] * a_weights.z + u_joints[joint.w] * a_weights.w;
}
#else
mat4 toWorld() { return u_toWorld; }
#endif

vec3 light(vec3 normal) {
    vec3 ambient = mix(u_groundAmbient.rgb, u_skyAmbient.rgb, normal.y * 0.5 + 0.5);
    return ambient + u_sun.rgb * max(dot(normal, u_toSun.xyz), 0.0);
}

vec3 fogged(vec3 rgb, vec3 position) {
    float depth = clamp((distance(position, u_eye.xyz) - u_fogRange.x) * u_fogRange.y, 0.0, 1.0);
    return mix(rgb, u_fog.rgb, depth * u_fog.a);
}

// From -1 to 1: four waves that cross.
float swell(vec2 at) {
    at /= waveLength.x;
    vec4 travel = vec4(at.y, dot(at, vec2(1.1, 0.6)), dot(at, vec2(-1.3, 1.0)), at.x * 2.1);
    return dot(sin(TURN * (travel + _WaveOffset + u_drift)), vec4(0.35, 0.25, 0.25, 0.15));
}

// From -1 to 1: every facet brightens and dims at a time of its own.
float twinkle() {
    uint hash = uint(gl_VertexID) * 2654435761u;
    hash = (hash ^ (hash >> 15)) * 2246822519u;
    return sin(TURN * (float(hash >> 16) / 65536.0 + _WaveOffset.y + u_drift.y));
}

void main() {
    mat4 placement = toWorld();
    vec3 position = (placement * vec4(a_position, 1.0)).xyz;
    vec4 shade = a_color * color;

#if defined(LIT)
    vec3 normal = normalize(mat3(placement) * a_normal);
    shade.rgb = fogged(shade.rgb * mix(light(normal), vec3(1.0), glow.x), position);
#elif defined(SILHOUETTE)
    shade = vec4(color.rgb + 0.05 * normalize(mat3(placement) * a_normal).y, color.a);
#elif defined(WATER)
    float rise = swell(position.xz);
    float remoteness = clamp(distance(position.xz, u_eye.xz) / farDistance.x, 0.0, 1.0);
    position.y += rise * waveHeight.x;
    shade = a_color * mix(color, farColor, sqrt(remoteness));
    shade.rgb = fogged(shade.rgb * (1.0 + glitter.x * (0.6 * rise + 0.7 * twinkle())), position);
#endif

#ifdef SKY
    gl_Position = u_viewProjection * vec4(position, 0.0);
    gl_Position.z = gl_Position.w * 0.999999;
#else
    gl_Position = u_viewProjection * vec4(position, 1.0);
#endif

    shade = clamp(shade * u_tint, 0.0, 1.0);
    v_color = vec4(shade.rgb * shade.a, shade.a * u_covers.x);
#ifdef TEXTURED
    v_uv = a_uv;
#endif
}
)";

// Positions are in pixels from the bottom left: on a screen 800 wide, x = 0, 400 and 800 become
// -1, 0 and 1. `v_color` has no `SHADING` here, so the fragment shader's has to mean smooth
// interpolation.
inline constexpr std::string_view kCanvasVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;

uniform vec4 u_screenSize;

out vec4 v_color;
out vec2 v_uv;

void main() {
    gl_Position = vec4(a_position / u_screenSize.xy * 2.0 - 1.0, 0.0, 1.0);
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_uv = a_uv;
}
)";

// The product stays premultiplied only if the texture's pixels are premultiplied too. Grey is
// taken after the texture and leaves alpha alone; its weights sum to one, so white stays white and
// opaque red becomes 0.299.
inline constexpr std::string_view kFragment = R"(
SHADING in vec4 v_color;
#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
#endif

out vec4 o_color;

void main() {
    o_color = v_color;
#ifdef TEXTURED
    o_color *= texture(u_texture, v_uv);
#endif
#ifdef GREYSCALE
    o_color.rgb = vec3(dot(o_color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
)";

/// A triangle over the whole surface; the scissor keeps the part to be resolved.
inline constexpr std::string_view kResolveVertex = R"(
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// The mean of a pixel's samples, summed in their order and then scaled, as the driver's own resolve does, so that
/// every pixel rounds alike. Needs OpenGL ES 3.1.
inline constexpr std::string_view kResolveFragment = R"(
uniform highp sampler2DMS u_samples;

out vec4 o_color;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 sum = texelFetch(u_samples, pixel, 0);
    for (int i = 1; i < SAMPLES; ++i) sum += texelFetch(u_samples, pixel, i);
    o_color = sum * (1.0 / float(SAMPLES));
}
)";

}  // namespace ShaderSources
