/*
 * Answers which colliders lie in a box, in a circle or along a ray. Each query describes its area
 * as a hull and lets one search over the colliders do the work; the ray then measures the distance
 * to each collider found.
 */
#include "engine/physics/queries.h"

#include "engine/scene/world.h"

namespace engine::physics {
namespace {

List<Ref<Collider>> overlapping(const Hull& area, LayerMask mask) {
    const Bounds bounds = area.bounds();
    List<Ref<Collider>> found;
    each<Collider>([&](Collider& collider) {
        if (!mask.has(collider.layer)) return;
        const Hull hull = collider.hull();
        // Cheapest test first: the exact overlap is worked out only for shapes whose bounds
        // already meet.
        if (hull.has_size() && hull.bounds().meets(bounds) && overlap(hull, area)) found.emplace_back(collider);
    });
    std::ranges::sort(found, {}, [](Ref<Collider> collider) { return collider->serial(); });
    return found;
}

} // namespace

List<Ref<Collider>> overlap_box(vec2 centre, vec2 size, LayerMask mask) {
    const vec2 low = centre - size / 2.0f, high = centre + size / 2.0f;
    return overlapping({.count = 4, .points = {low, {high.x, low.y}, high, {low.x, high.y}}}, mask);
}

List<Ref<Collider>> overlap_circle(vec2 centre, float radius, LayerMask mask) {
    return overlapping({.count = 1, .radius = radius, .points = {centre}}, mask);
}

List<Hit> raycast_all(vec2 origin, vec2 direction, float length, LayerMask mask) {
    direction = normalized(direction);
    List<Hit> hits;
    if (direction == vec2(0)) return hits;
    // The ray goes in as a segment of radius 0. Direction (3, 4) with length 10 becomes (0.6, 0.8)
    // and ends at origin + (6, 8).
    for (Ref<Collider> collider : overlapping({.count = 2, .points = {origin, origin + direction * length}}, mask))
        if (const auto distance = ray_distance(collider->hull(), origin, direction, length))
            hits.push_back({collider, origin + direction * *distance, *distance});
    // Stable, so that hits at equal distance stay in order of age.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

} // namespace engine::physics
