#pragma once

#include "engine/physics/hull.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace engine {

class Body;

/// A shape that follows its object's place, scale and mirroring. Its contacts go to the components of that object:
/// `on_collision` between two solids, `on_trigger_enter` and `on_trigger_stay` when either is a trigger.
/// Switch it with `set_enabled`; each time it comes on, all that it touches is touched anew.
class Collider : public Component {
public:
    Layer layer;
    bool trigger = false;
    vec2 offset{0};

    /// The nearest body on or above its object, if there is one.
    Ref<Body> body() const;
    /// Lets two colliders pass through each other unnoticed, however often they are switched off and on.
    void ignore(Collider& other, bool ignored = true);
    /// Whether layers, `ignore` and a shared body leave the two free to touch.
    bool can_touch(const Collider& other) const;

    /// Its shape in the world.
    virtual physics::Hull hull() const = 0;
    /// A number that is new each time it comes on, and 0 while it is off. Contacts are between stints.
    std::uint64_t stint() const { return stint_; }

protected:
    /// Points around `offset`, carried into the world.
    physics::Hull placed(std::span<const vec2> points) const;

private:
    void on_enable() override;
    void on_disable() override { stint_ = 0; }

    std::uint64_t stint_ = 0;
    std::vector<Ref<Collider>> ignored_;
    mutable Ref<Body> body_;
    mutable bool had_body_ = false;
    mutable std::uint64_t body_found_at_ = 0;
};

/// Stays round, at the larger of its object's two scales.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    physics::Hull hull() const override;
};

class BoxCollider : public Collider {
public:
    vec2 size{1};

    physics::Hull hull() const override;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider : public Collider {
public:
    vec2 size{2, 1};

    physics::Hull hull() const override;
};

/// Three to eight points, in order round an outline without dents.
struct Polygon {
    std::vector<vec2> corners;
};
void read_value(Polygon& polygon, const Data& data, const Reader& reader);
Data write_value(const Polygon& polygon);

class PolygonCollider : public Collider {
public:
    Polygon points;

    physics::Hull hull() const override { return placed(points.corners); }
};

} // namespace engine
