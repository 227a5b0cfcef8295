#pragma once

#include "engine/scene/component.h"

namespace engine {

namespace physics {
inline constexpr vec2 gravity{0, -9.81f};
/// Of a solid that has no body to say otherwise.
inline constexpr float usual_friction = 0.4f;
} // namespace physics

enum class BodyType {
    Dynamic,   ///< falls, takes pushes, and is stopped by solids
    Kinematic, ///< keeps its velocity, whatever is in the way
    Static,    ///< moves only when its object is moved
};

/// Moves its object on physics steps. The colliders on and below the object belong to it.
/// Moving the object by hand teleports the body and keeps its velocity.
class Body : public Component {
public:
    BodyType type = BodyType::Dynamic;
    vec2 velocity{0};
    float angular_velocity = 0; ///< degrees a second
    float mass = 1;
    float drag = 0, angular_drag = 0.05f;
    float gravity_scale = 1;
    float bounce = 0; ///< the share of its speed that it keeps on a rebound
    float friction = physics::usual_friction;
    bool freeze_rotation = false;

    /// Changes a dynamic body's velocity at once.
    void add_impulse(vec2 impulse);
    /// These two act during the next step only.
    void add_force(vec2 force) { force_ += force; }
    void add_torque(float torque) { torque_ += torque; }
    /// No velocity and no spin.
    void halt();

    /// For the physics step: gravity, forces and drag; then the move of a body that nothing can stop.
    void accelerate(float step);
    void drift(float step);
    float safe_mass() const { return std::max(mass, 0.0001f); }

private:
    vec2 force_{0};
    float torque_ = 0;
};

} // namespace engine
