#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <optional>
#include <span>

namespace engine {

class TileGrid;

namespace physics {

inline float cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct Bounds {
    glm::vec2 min, max;

    bool meets(const Bounds& other) const {
        // No short cuts: among thousands of bullets, a wrongly guessed branch costs more than the comparisons.
        return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.y <= other.max.y) & (other.min.y <= max.y);
    }
};

/// Every shape in one form: a convex outline, grown by a radius. One point makes a circle and two make a capsule.
/// With `tiles`, the points are the corners of a map (top left, top right, bottom right, bottom left)
/// and only its filled cells count.
struct Hull {
    static constexpr size_t max_points = 8;

    size_t count = 0;
    float radius = 0;
    const TileGrid* tiles = nullptr;
    std::array<glm::vec2, max_points> points{};

    void add(glm::vec2 point) { points[count++] = point; }
    std::span<const glm::vec2> outline() const { return {points.data(), count}; }
    Bounds bounds() const;
    /// Of the outline alone. Negative when it runs clockwise.
    float area() const;
    /// False for a shape scaled down to a line, a sliver or nothing.
    bool has_size() const;
    /// Where a corner of the tile grid lies.
    glm::vec2 tile_corner(glm::ivec2 corner) const;
};

bool overlap(const Hull& a, const Hull& b);

/// How far along the ray the shape begins: 0 from inside. `direction` has length 1.
std::optional<float> ray_distance(const Hull& hull, glm::vec2 origin, glm::vec2 direction, float length);

} // namespace physics
} // namespace engine
