#pragma once

#include <array>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// An upright rectangle by two corners, y up.
struct Bounds {
    glm::vec2 min{0};
    glm::vec2 max{0};

    static Bounds unit() { return {{0, 0}, {1, 1}}; }
    static Bounds around(glm::vec2 centre, glm::vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    glm::vec2 size() const { return max - min; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    /// The point at the given fractions of the width and the height, and the reverse.
    glm::vec2 at(glm::vec2 fraction) const { return min + fraction * size(); }
    glm::vec2 fraction_of(glm::vec2 point) const { return (point - min) / size(); }
    Bounds overlap(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    void take_in(glm::vec2 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    /// From the bottom left, anticlockwise.
    std::array<glm::vec2, 4> corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

    bool operator==(const Bounds&) const = default;
};

} // namespace engine
