#pragma once

#include "engine/render/bounds.h"

#include <array>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Artwork;

/// A projected quad, as the draw list hands it to the batcher. Colours are premultiplied.
struct Quad {
    struct Point {
        /// x and y are -1..1 across the viewport once divided by z, the distance from the camera.
        glm::vec3 position;
        glm::vec2 uv;
        glm::u8vec4 color;
    };

    std::array<Point, 4> points;
    const Artwork* artwork = nullptr;
    /// A glyph's outline colour, or a picture's flash.
    glm::u8vec4 accent{0};
    /// The distance value at which a glyph's outline ends; 0 for what is no glyph.
    float outer_edge = 0;
    /// A rectangle of the picture in one colour, from the bottom left anticlockwise: it can be cut into patches.
    bool boxed = false;
};

/// Quads that are drawn in sequence. Runs are sorted against each other.
struct QuadRun {
    int order = 0;
    float distance = 0;
    unsigned first = 0;
    unsigned end = 0;
    /// In fractions of the viewport.
    Bounds clip = Bounds::unit();
};

} // namespace engine
