/*
 * Gives a body one random push and spin per call, drawing from the dice kept for looks.
 */
#include "game/core/motion/random_motion.h"

#include "engine/physics/body.h"

DESCRIBE(RandomForce, ForceMin, ForceMax, RandomTorque, AddForce)
DESCRIBE(RandomRotateOnSpawn)

void RandomForce::AddForce() {
    const Ref<Body> body = get<Body>();
    if (!body) return;
    Dice& dice = dice::looks;
    body->add_impulse({dice.real(ForceMin.x, ForceMax.x), dice.real(ForceMin.y, ForceMax.y)});
    const float direction = dice.whole(0, 2) == 0 ? -1.f : 1.f;
    // The strength never drops below half: a RandomTorque of 10 gives 5 to 10, either way.
    body->add_torque(direction * dice.real(RandomTorque / 2, RandomTorque));
}
