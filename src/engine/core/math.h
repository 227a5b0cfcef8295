#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using glm::mat3;
using glm::vec2;
using glm::vec3;

/// A position argument that may leave out its depth: `{1, 2}`, `{1, 2, 3}`, a vec2 or a vec3.
struct Point : vec3 {
    Point(vec3 point) : vec3(point) {}
    Point(vec2 point) : vec3(point, 0) {}
    template <class X, class Y, class Z = float> Point(X x, Y y, Z z = 0) : vec3(x, y, z) {}
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr float pi = 3.14159265358979f;

constexpr float to_radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float to_degrees(float radians) {
    return radians * (180 / pi);
}
constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value a fraction `t` of the way from `a` to `b`; fractions outside 0 to 1 overshoot.
template <class T> T blend(T a, T b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Color blend(Color a, Color b, float t) {
    return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t), blend(a.a, b.a, t)};
}
/// Like `blend`, but never past either end.
template <class T> T approach(T from, T to, float fraction) {
    return blend(from, to, clamp01(fraction));
}

inline float move_towards(float from, float to, float most) {
    return std::abs(to - from) <= most ? to : from + std::copysign(most, to - from);
}
inline vec3 move_towards(vec3 from, vec3 to, float most) {
    const float distance = glm::distance(from, to);
    return distance <= most || distance == 0 ? to : from + (to - from) * (most / distance);
}

/// The same direction in [0, 360).
inline float wrap_angle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped >= 360 || wrapped < 0 ? 0 : wrapped;
}
/// The shortest turn between two directions, in [-180, 180).
inline float angle_between(float from, float to) {
    return wrap_angle(to - from + 180) - 180;
}
inline float approach_angle(float from, float to, float fraction) {
    return from + angle_between(from, to) * clamp01(fraction);
}
inline float angle_of(vec2 direction) {
    return to_degrees(std::atan2(direction.y, direction.x));
}
inline vec2 direction_of(float degrees) {
    return {std::cos(to_radians(degrees)), std::sin(to_radians(degrees))};
}
/// Unit length, or zero where there is no direction to keep.
inline vec2 normalized(vec2 vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : vec2(0);
}

/// Drops the fraction, and stops at the ends of `int`.
inline int trunc_to_int(float value) {
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, -2147483648.0, 2147483647.0));
}
/// Halves go to the even neighbour.
inline int round_to_int(float value) {
    return trunc_to_int(std::nearbyint(value));
}
inline int ceil_to_int(float value) {
    return trunc_to_int(std::ceil(value));
}
inline int floor_to_int(float value) {
    return trunc_to_int(std::floor(value));
}

} // namespace engine
