/*
 * Carries out a body's motion in two halves: `accelerate` turns gravity, gathered forces and drag
 * into velocity, and `drift` turns velocity into a new place and angle.
 */
#include "engine/physics/body.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(Body, type, velocity, angular_velocity, mass, drag, angular_drag, gravity_scale, bounce, friction,
         freeze_rotation, add_impulse, add_torque, halt)

void Body::add_impulse(vec2 impulse) {
    if (type == BodyType::Dynamic) velocity += impulse / safe_mass();
}

void Body::halt() {
    velocity = vec2(0);
    angular_velocity = 0;
}

void Body::accelerate(float step) {
    if (type == BodyType::Dynamic) {
        // A torque turns every body as it would a disc of radius 1.
        const float inertia = safe_mass() / 2;
        // Dividing by the drag term can't reverse the motion, however strong the drag: 100 at a
        // step of 0.02 leaves a third of the velocity.
        velocity = (velocity + (physics::gravity * gravity_scale + force_ / safe_mass()) * step) / (1 + drag * step);
        angular_velocity = (angular_velocity + to_degrees(torque_ / inertia) * step) / (1 + angular_drag * step);
    }
    if (freeze_rotation) angular_velocity = 0;
    // Cleared for every type, so pushes gathered while not dynamic don't burst out later.
    force_ = vec2(0);
    torque_ = 0;
}

void Body::drift(float step) {
    if (type == BodyType::Static) return;
    if (velocity != vec2(0)) set_position(position() + vec3(velocity * step, 0));
    if (angular_velocity != 0) set_angle(angle() + angular_velocity * step);
}

} // namespace engine
