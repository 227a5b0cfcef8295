#include "game/core/motion/random_motion.h"

#include "engine/physics/body.h"

DESCRIBE(RandomForce, ForceMin, ForceMax, RandomTorque, AddForce)
DESCRIBE(RandomRotateOnSpawn)

void RandomForce::AddForce() {
    const Ref<Body> body = get<Body>();
    if (!body) return;
    body->add_impulse({dice::real(ForceMin.x, ForceMax.x), dice::real(ForceMin.y, ForceMax.y)});
    const float direction = dice::sign();
    body->add_torque(direction * dice::real(RandomTorque / 2, RandomTorque));
}
