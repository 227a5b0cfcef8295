/*
 * Turns a hull into Box2D fixtures on a given body, scaling units to metres on the way. A tile map
 * becomes one-sided edges, an outline of three or more points one polygon, and a circle or capsule
 * its round ends plus a box between them.
 */
#include "engine/physics/step/fixtures.h"

#include "engine/core/math.h"
#include "engine/physics/tile_grid.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace engine::physics {
namespace {

// Filled in by hand: the solver's own setter aborts on the slivers that a shrinking shape passes through.
b2PolygonShape polygon_shape(Hull hull) {
    // The normals below point outward only if the corners run counterclockwise: a bottom side
    // along (1, 0) gets the normal (0, -1).
    if (hull.area() < 0) std::reverse(hull.points.begin(), hull.points.begin() + long(hull.count));
    b2PolygonShape shape;
    shape.m_count = int(hull.count);
    for (std::size_t i = 0; i < hull.count; ++i) {
        const vec2 side = normalized(hull.points[(i + 1) % hull.count] - hull.points[i]);
        shape.m_vertices[i] = to_metres(hull.points[i]);
        shape.m_normals[i] = {side.y, -side.x};
        shape.m_centroid += to_metres(hull.points[i] / float(hull.count));
    }
    return shape;
}

// A one-sided edge is solid on the left of its direction. Mirroring a map turns its corners
// counterclockwise and swaps left and right, so each edge is then walked backwards to keep its
// solid side.
b2EdgeShape edge_shape(const Hull& map, TileGrid::Edge edge) {
    const bool mirrored = map.area() > 0;
    if (mirrored) edge = {edge.after, edge.to, edge.from, edge.before};
    const auto place = [&](glm::ivec2 corner) { return to_metres(map.tile_corner(corner)); };
    b2EdgeShape shape;
    shape.SetOneSided(place(edge.before), place(edge.from), place(edge.to), place(edge.after));
    return shape;
}

} // namespace

std::vector<b2Fixture*> make_fixtures(b2Body& body, const Hull& hull, b2FixtureDef settings) {
    std::vector<b2Fixture*> fixtures;
    const auto add = [&](const b2Shape& shape) {
        // CreateFixture clones the shape, so a local one will do.
        settings.shape = &shape;
        fixtures.push_back(body.CreateFixture(&settings));
    };
    if (hull.tiles) {
        for (const TileGrid::Edge& edge : hull.tiles->outline()) add(edge_shape(hull, edge));
    } else if (hull.count > 2) {
        add(polygon_shape(hull));
    } else {
        for (vec2 centre : hull.outline()) {
            b2CircleShape circle;
            circle.m_p = to_metres(centre);
            circle.m_radius = hull.radius * metres_per_unit;
            add(circle);
        }
        const vec2 from = hull.outline().front(), to = hull.outline().back();
        // A circle has the same point at front and back, so `along` is zero and no box is added.
        // From (0, 0) to (4, 0) with radius 1, the box spans (0, -1) to (4, 1).
        const vec2 along = normalized(to - from), aside = vec2(-along.y, along.x) * hull.radius;
        if (along != vec2(0))
            add(polygon_shape({.count = 4, .points = {from - aside, to - aside, to + aside, from + aside}}));
    }
    return fixtures;
}

} // namespace engine::physics
