/*
 * Holds the GLSL bodies for two stages of drawing: quads with premultiplied colours, then a
 * full-screen pass that restyles the finished picture. The bodies lack a #version line and
 * precision statements, which gl::Program puts in front together with the #define that picks a
 * variant. Inputs and uniforms are matched by location or name, so a change here needs the same
 * change in the C++ that feeds them.
 */
#include "engine/render/backend/shaders.h"

namespace engine::shaders {

// The distance goes into w, so the GPU's own division gives the perspective and uv is interpolated
// correctly in depth. At distance 0.1 the depth is -0.1, exactly -w, the near limit; no distance
// is too far. The flat outputs take one corner's value for a whole triangle, so all corners of a
// quad need the same ones.
const char* const quad_vertex = R"(
layout(location = 0) in vec3 in_position;
layout(location = 1) in vec2 in_uv;
layout(location = 2) in vec4 in_color;
layout(location = 3) in vec4 in_accent;
layout(location = 4) in float in_outer_edge;
out vec2 uv;
out vec4 color;
flat out vec4 accent;
flat out float outer_edge;

void main() {
    // The third coordinate is the distance from the camera. This depth cuts off what is nearer than 0.1.
    gl_Position = vec4(in_position.xy, in_position.z - 0.2, in_position.z);
    uv = in_uv;
    color = in_color;
    accent = in_accent;
    outer_edge = in_outer_edge;
}
)";

// FLAT ignores the page, RICH adds glyphs and flashes, and any other variant just tints the texel.
// For a glyph the texel's alpha is a distance value: above 0.5 is fill, from outer_edge to 0.5 is
// outline. With outer_edge 0.3, softness 0.1 and alpha 0.4, inside is (0, 1), which gives pure
// accent. The least softness prevents a division by zero where alpha is constant. A flash changes
// the colour but keeps the picture's alpha.
const char* const quad_fragment = R"(
uniform sampler2D page;
in vec2 uv;
in vec4 color;
flat in vec4 accent;
flat in float outer_edge;
out vec4 result;

void main() {
#ifdef FLAT
    result = color;
#else
    // The bias prefers the sharper of two reductions.
    vec4 texel = texture(page, uv, -0.35);
    result = texel * color;
#ifdef RICH
    float softness = max(fwidth(texel.a), 0.002);
    vec2 inside = clamp((texel.a - vec2(0.5, outer_edge)) / softness + 0.5, 0.0, 1.0);
    vec4 glyph = color * inside.x + accent * (inside.y - inside.x);
    vec4 flashed = vec4(result.rgb * (1.0 - accent.a) + accent.rgb * texel.a, result.a);
    result = outer_edge > 0.0 ? glyph : flashed;
#endif
#endif
}
)";

// Needs no vertex buffer: vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3). That one
// triangle covers the viewport, where uv runs from 0 to 1.
const char* const filter_vertex = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Each variant supplies its own filtered(); with a name that matches none, main() calls an
// undefined function and compilation fails. The noise pattern changes 24 times a second, as time
// enters it in whole steps. In PIXELS the dither takes four values from 0.36 to 0.63 over 2 x 2
// cells: a channel of 0.5 gives 3.5 of 7 shades, which two cells round to 3 and two to 4. Staying
// below 1, it leaves black and white unchanged. In GLITCH a zero glitch leaves only the scan
// lines.
const char* const filter_fragment = R"(
uniform sampler2D picture;
uniform vec2 size;
uniform float time;
uniform vec3 glitch;
in vec2 uv;
out vec4 result;

const float tau = 6.2831853;

vec3 look(vec2 at) { return textureLod(picture, at, 0.0).rgb; }
vec3 look_fringed(vec2 at, float shift) {
    return vec3(look(at + vec2(shift, 0.0)).r, look(at).g, look(at - vec2(shift, 0.0)).b);
}
float brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
float noise(vec2 at) {
    uvec2 cell = uvec2(ivec2(floor(at)));
    uint bits = cell.x * 73856093u ^ cell.y * 19349663u ^ uint(time * 24.0) * 83492791u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return float(bits >> 16) / 65535.0;
}
// A whole number of pixels, so that fine patterns don't shimmer.
float grain(float rows) { return max(2.0, round(size.y / rows)); }
float scan_line(float y) { return 0.5 + 0.5 * cos(tau * floor(y * size.y) / grain(240.0)); }

#if defined TELEVISION
vec3 filtered() {
    vec2 centred = uv * 2.0 - 1.0;
    centred *= 1.0 + centred.yx * centred.yx * vec2(0.03, 0.05);
    vec2 rim = 1.0 - centred * centred;
    vec3 color = look_fringed(centred * 0.5 + 0.5, 0.0012);
    color *= 0.75 + 0.65 * scan_line(uv.y);
    color *= 0.92 + 0.2 * vec3(equal(ivec3(int(uv.x * size.x) % 3), ivec3(0, 1, 2)));
    color += 0.02 + 0.02 * sin(tau * (uv.y + time * 0.15));
    return color * sqrt(sqrt(min(1.0, 2.0 * max(rim.x, 0.0) * max(rim.y, 0.0))));
}
#elif defined VIDEO_TAPE
vec3 filtered() {
    vec2 cell = uv * size / grain(400.0);
    float tracking = 1.0 - smoothstep(0.0, 0.035, abs(fract(uv.y + time * 0.11) - 0.3));
    float jitter = (noise(vec2(0.0, cell.y)) - 0.5) * (0.001 + 0.02 * tracking);
    vec3 color = look_fringed(uv + vec2(jitter + 0.0012 * sin(uv.y * 14.0 + time * 3.0), 0.0), 0.0028);
    color = mix(color, brightness(color) * vec3(1.25, 1.05, 0.8), 0.45) + vec3(0.07, 0.04, 0.06);
    color += (noise(cell * vec2(0.4, 1.0)) - 0.5) * (0.11 + 0.35 * tracking);
    return color * (0.9 + 0.15 * scan_line(uv.y));
}
#elif defined COMIC
vec3 filtered() {
    vec3 color = look(uv);
    vec2 reach = max(1.0, size.y / 600.0) / size;
    float edge = length(look(uv + vec2(reach.x, 0.0)) - color) + length(look(uv + vec2(0.0, reach.y)) - color);
    float light = sqrt(brightness(color));
    vec3 print = color * (floor(light * 5.0 + 1.0) / 5.0) / max(light, 0.1);
    print = mix(print, vec3(1.0, 0.95, 0.82), 0.1);
    vec2 dots = mat2(1.0, 1.0, -1.0, 1.0) * (uv * size) / (2.0 * grain(180.0));
    float in_dot = smoothstep(-0.08, 0.08, 0.62 * (0.85 - light) - length(fract(dots) - 0.5));
    return mix(print * (1.12 - 0.55 * in_dot), vec3(0.05, 0.03, 0.1), smoothstep(0.14, 0.3, edge));
}
#elif defined PIXELS
vec3 filtered() {
    float block = grain(270.0);
    vec2 cell = floor(uv * size / block);
    float dither = fract(cell.x * 0.5 + mod(cell.y, 2.0) * 0.75) * 0.36 + 0.36;
    const vec3 shades = vec3(7.0);
    return floor(look((cell + 0.5) * block / size) * shades + dither) / shades;
}
#elif defined GLITCH
vec3 filtered() {
    float scrambling = glitch.x, calibration = glitch.y, snow = glitch.z;
    vec2 cell = uv * size / grain(360.0);
    float torn = step(1.0 - 0.6 * scrambling, noise(vec2(7.0, uv.y * 22.0)));
    float shift = torn * (noise(vec2(3.0, uv.y * 22.0)) - 0.5) * 0.22 + (noise(vec2(0.0, cell.y)) - 0.5) * 0.012;
    vec2 at = uv + vec2(shift * scrambling, 0.1 * calibration * sin(time * 1.3));
    vec3 color = look_fringed(fract(at), 0.012 * min(calibration, 2.0) + 0.006 * scrambling);
    return mix(color, vec3(noise(cell)), 0.3 * snow) * (0.85 + 0.2 * scan_line(uv.y));
}
#endif

void main() { result = vec4(filtered(), 1.0); }
)";

} // namespace engine::shaders
