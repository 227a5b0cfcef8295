/*
 * Turns each kind of collider into a `Hull` in world space and decides which pairs may touch at
 * all. Shapes are described around `offset` in the object's own space, and the object's pose then
 * carries them into the world. The finding of the owning body is cached, as `can_touch` depends on
 * it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/scene/describe.h"
#include "engine/scene/lifecycle.h"

namespace engine {

DESCRIBE(Collider, layer, trigger, offset)
DESCRIBE_DERIVED(CircleCollider, Collider, radius)
DESCRIBE_DERIVED(BoxCollider, Collider, size)
DESCRIBE_DERIVED(CapsuleCollider, Collider, size)
DESCRIBE_DERIVED(PolygonCollider, Collider, points)

Ref<Body> Collider::body() const {
    // Asked for every pair that may touch, every step; the walk up the parents is made again only when the trees have
    // changed, or the body found has gone.
    if (body_found_at_ != Lifecycle::tree_changes || (had_body_ && !body_)) {
        // Finding no body is remembered too: `had_body_` tells that answer from a body that has
        // since gone, and only the latter forces a new walk.
        body_ = get_in_parents<Body>();
        had_body_ = bool(body_);
        body_found_at_ = Lifecycle::tree_changes;
    }
    return body_;
}

void Collider::ignore(Collider& other, bool ignored) {
    for (auto [one, another] : {std::pair{this, &other}, std::pair{&other, this}}) {
        // Removing the entry before adding it keeps repeated calls from piling up duplicates, and
        // entries of destroyed colliders are swept out on the way.
        std::erase_if(one->ignored_, [gone = another](Ref<Collider> entry) { return !entry || entry.get() == gone; });
        if (ignored) one->ignored_.emplace_back(another);
    }
}

bool Collider::can_touch(const Collider& other) const {
    if (!layer.meets(other.layer) || &object() == &other.object()) return false;
    if (std::ranges::find(ignored_, &other, &Ref<Collider>::get) != ignored_.end()) return false;
    const Ref<Body> own = body();
    // Colliders of one body never touch each other. Two without any body share none, so a missing
    // body must not count as a match.
    return !own || own != other.body();
}

void Collider::on_enable() {
    // One counter serves all colliders, so no two stints share a number; it is raised before use
    // because 0 means off.
    static std::uint64_t stints = 0;
    stint_ = ++stints;
}

physics::Hull Collider::placed(std::span<const vec2> points) const {
    const Pose& place = pose();
    physics::Hull hull;
    for (vec2 point : points) hull.add(place.apply(vec3(offset + point, 0)));
    return hull;
}

physics::Hull CircleCollider::hull() const {
    const Pose& place = pose();
    const vec2 scale = glm::abs(place.scale);
    // Flattened along one axis, there is nothing left to see or to touch.
    const float factor = scale.x * scale.y == 0 ? 0 : std::max(scale.x, scale.y);
    return {.count = 1, .radius = radius * factor, .points = {place.apply(vec3(offset, 0))}};
}

physics::Hull BoxCollider::hull() const {
    const vec2 half = size / 2.0f;
    return placed(std::array{-half, vec2(half.x, -half.y), half, vec2(-half.x, half.y)});
}

physics::Hull CapsuleCollider::hull() const {
    const vec2 half = glm::abs(size * vec2(world_scale())) / 2.0f;
    const float radius = std::min(half.x, half.y);
    // A flattened capsule gives an empty hull, which also keeps the division below from meeting a
    // zero.
    if (radius == 0) return {};
    // The end points stay unscaled because `placed` applies the scale. At scale 1, size (2, 1)
    // gives half (1, 0.5), radius 0.5 and end (0.5, 0): points at -0.5 and 0.5 which, with the
    // radius, span the full 2.
    const vec2 end = size / 2.0f * (1.0f - radius / half);
    physics::Hull hull = placed(std::array{-end, end});
    hull.radius = radius;
    return hull;
}

void read_value(Polygon& polygon, const Data& data, const Reader& reader) {
    List<vec2> corners;
    from_data(corners, data, reader);
    const int count = corners.size();
    int left_turns = 0, right_turns = 0;
    for (int index = 0; index < count; ++index) {
        const vec2 corner = corners[(index + 1) % count];
        const float turn = physics::cross(corner - corners[index], corners[(index + 2) % count] - corner);
        // Every corner has to turn the same way, whichever that is. A corner on a straight line or
        // a doubled one turns neither way, so it is refused as well.
        left_turns += turn > 0;
        right_turns += turn < 0;
    }
    if (count < 3 || count > int(physics::Hull::max_points) || std::max(left_turns, right_turns) != count)
        data.fail("a polygon is 3 to 8 corners in order, without a dent");
    polygon.corners = corners;
}

Data write_value(const Polygon& polygon) {
    return to_data(List<vec2>(polygon.corners.begin(), polygon.corners.end()));
}

} // namespace engine
