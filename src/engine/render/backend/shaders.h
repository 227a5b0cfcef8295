#pragma once

/// GLSL ES sources. Each fragment source is compiled once per variant, named by a #define.
namespace engine::shaders {

extern const char* const quad_vertex;
extern const char* const quad_fragment;
extern const char* const filter_vertex;
extern const char* const filter_fragment;

} // namespace engine::shaders
