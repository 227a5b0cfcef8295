/*
 * Tests hulls against each other and against rays, and measures their extent. A hull is either a
 * few points with a radius around them or a tile map; maps are split by `any_cell_near` into
 * four-cornered cells, so that the actual geometry deals with convex shapes only. Ray distances
 * are in units of `direction`, which must have length 1 for the circle formula to hold.
 */
#include "engine/physics/hull.h"

#include "engine/physics/tile_grid.h"

#include <box2d/b2_distance.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {
namespace {

// Serves both as the gap at which two shapes still count as overlapping and as the thickness below
// which a shape counts as gone.
constexpr float smallest_size = 1e-3f;
constexpr float miss = std::numeric_limits<float>::infinity();

bool convex_overlap(const Hull& a, const Hull& b) {
    const float reach = a.radius + b.radius + smallest_size;
    if (a.count == 1 && b.count == 1) return glm::distance(a.points[0], b.points[0]) < reach;

    using Points = std::array<b2Vec2, Hull::max_points>;
    // Measured from a point of the pair, so that precision holds far from the origin.
    const auto fill = [&](b2DistanceProxy& proxy, Points& points, const Hull& hull) {
        for (size_t i = 0; i < hull.count; ++i) {
            const glm::vec2 point = hull.points[i] - a.points[0];
            points[i].Set(point.x, point.y);
        }
        proxy.Set(points.data(), static_cast<int32>(hull.count), 0);
    };
    // The proxies keep pointers into these arrays, so they must live until `b2Distance` has
    // returned.
    Points points_a, points_b;
    b2DistanceInput input;
    fill(input.proxyA, points_a, a);
    fill(input.proxyB, points_b, b);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // Box2D measures between the bare points and outlines; the radii are already part of `reach`.
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < reach;
}

// Offers the filled cells near `shape` to `accept`, until it takes one.
template <class Accept> bool any_cell_near(const Hull& map, const Hull& shape, Accept accept) {
    const glm::vec2 size = map.tiles->size();
    const glm::vec2 right = (map.points[1] - map.points[0]) / size.x;
    const glm::vec2 down = (map.points[3] - map.points[0]) / size.y;
    // The sign depends on the map's handedness. Dividing by the signed value below keeps cell
    // coordinates right for a mirrored map.
    const float cell_area = cross(right, down);
    glm::vec2 low{miss}, high{-miss};
    for (glm::vec2 point : shape.outline()) {
        point -= map.points[0];
        // Solves point = right * x + down * y, which also works for turned maps. With right (2, 0)
        // and down (0, -2) the area is -4, and the point (3, -5) gives -6 / -4 and -10 / -4: cell
        // (1.5, 2.5).
        const glm::vec2 cell = glm::vec2{cross(point, down), cross(right, point)} / cell_area;
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    // Converts the reach from world units to cells along each axis. For square cells of side 2 it
    // is reach * 2 / 4, half a cell for each unit.
    const glm::vec2 margin =
        glm::vec2{glm::length(down), glm::length(right)} * ((shape.radius + smallest_size) / std::abs(cell_area));
    // Clamped while still floating point, as a shape far off the map could exceed the range of an
    // `int`.
    const glm::ivec2 first = glm::clamp(low - margin, glm::vec2{0}, size);
    const glm::ivec2 last = glm::clamp(high + margin, glm::vec2{0}, size);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!map.tiles->filled({x, y})) continue;
            const glm::vec2 corner = map.tile_corner({x, y});
            if (accept(Hull{.count = 4, .points = {corner, corner + right, corner + right + down, corner + down}}))
                return true;
        }
    }
    return false;
}

// Expects an origin outside the circle. With the centre at (5, 3), radius 5 and direction (1, 0),
// `aside` is 3 and `ahead` 5; the half chord is 4, so the ray enters at 1.
float ray_to_circle(glm::vec2 to_centre, float radius, glm::vec2 direction) {
    const float aside = cross(direction, to_centre);
    const float ahead = glm::dot(direction, to_centre);
    if (std::abs(aside) > radius || ahead < 0) return miss;
    return ahead - std::sqrt(radius * radius - aside * aside);
}

float ray_to_segment(glm::vec2 to_start, glm::vec2 span, glm::vec2 direction) {
    const float slant = cross(direction, span);
    // A ray parallel to the side never crosses it; the adjoining sides or the corner circles catch
    // it instead.
    if (slant == 0) return miss;
    // For a start at (4, -1), span (0, 2) and direction (1, 0), `slant` is 2, the distance 8 / 2 =
    // 4 and the fraction 1 / 2, the middle of the side.
    const float distance = cross(to_start, span) / slant;
    const float fraction = cross(to_start, direction) / slant;
    return distance >= 0 && fraction >= 0 && fraction <= 1 ? distance : miss;
}

float ray_to_convex(const Hull& hull, glm::vec2 origin, glm::vec2 direction) {
    // An origin inside counts as hit at once, which lets the tests below assume that they start
    // outside.
    if (convex_overlap(hull, Hull{.count = 1, .points = {origin}})) return 0;
    float nearest = miss;
    for (size_t i = 0; i < hull.count; ++i) {
        const glm::vec2 to_point = hull.points[i] - origin;
        nearest = std::min(nearest, ray_to_circle(to_point, hull.radius, direction));
        const glm::vec2 span = hull.points[(i + 1) % hull.count] - hull.points[i];
        // A lone point is its own neighbour, and normalizing a zero span would give no valid
        // direction.
        if (span == glm::vec2{0}) continue;
        // Each side is moved out by the radius, and the circles round the corners fill the gaps. A
        // hull of two points is walked there and back, so both flanks of a capsule are covered.
        const glm::vec2 outward = glm::normalize(glm::vec2{span.y, -span.x}) * hull.radius;
        nearest = std::min(nearest, ray_to_segment(to_point + outward, span, direction));
    }
    return nearest;
}

} // namespace

Bounds Hull::bounds() const {
    glm::vec2 low = points[0], high = points[0];
    for (size_t i = 1; i < count; ++i) {
        low = glm::min(low, points[i]);
        high = glm::max(high, points[i]);
    }
    return {low - radius, high + radius};
}

// Adds up a fan of triangles from the first point. The result is negative for clockwise points and
// 0 for fewer than three.
float Hull::area() const {
    float twice = 0;
    for (size_t i = 2; i < count; ++i) twice += cross(points[i - 1] - points[0], points[i] - points[0]);
    return twice / 2;
}

bool Hull::has_size() const {
    if (radius > smallest_size) return true;
    // By its thickness, as a round shape goes by its radius: a box squashed to a sliver is as gone as a flat one,
    // however long it is. Twice the area over the outline's length is the width of a long thin shape.
    float outline = 0;
    for (size_t i = 0; i < count; ++i) outline += glm::length(points[(i + 1) % count] - points[i]);
    // A box of 10 by 0.0005 has twice its area at 0.01 and an outline of about 20, so its
    // thickness comes to 0.0005: too thin.
    return outline > 0 && 2 * std::abs(area()) / outline > smallest_size;
}

glm::vec2 Hull::tile_corner(glm::ivec2 corner) const {
    const glm::vec2 size = tiles->size();
    const glm::vec2 steps = corner;
    return points[0] + (points[1] - points[0]) / size.x * steps.x + (points[3] - points[0]) / size.y * steps.y;
}

bool overlap(const Hull& a, const Hull& b) {
    // The cell goes second so that, if `b` is a map as well, the inner call splits that one in
    // turn. Cells have no tiles, which ends the recursion.
    if (a.tiles) return any_cell_near(a, b, [&](const Hull& cell) { return overlap(b, cell); });
    return b.tiles ? overlap(b, a) : convex_overlap(a, b);
}

std::optional<float> ray_distance(const Hull& hull, glm::vec2 origin, glm::vec2 direction, float length) {
    float nearest = miss;
    const auto measure = [&](const Hull& convex) {
        nearest = std::min(nearest, ray_to_convex(convex, origin, direction));
        // Refusing every cell keeps the search going, since the first cell found need not be the
        // nearest.
        return false;
    };
    if (hull.tiles)
        any_cell_near(hull, Hull{.count = 2, .points = {origin, origin + direction * length}}, measure);
    else
        measure(hull);
    return nearest <= length ? std::optional{nearest} : std::nullopt;
}

} // namespace engine::physics
