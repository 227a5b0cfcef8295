/*
 * Steps toward the target and turns to face it, each under its own switch.
 */
#include "game/core/motion/chasing_target.h"

DESCRIBE(ChasingTarget, Target, followTarget, watchTarget, followSpeed, watchSpeed, Angle, direction)

void ChasingTarget::on_frame() {
    if (!Target) return;
    // Taken before the move, so the turn below aims from the old position.
    direction = Target->position() - position();
    if (followTarget) {
        // Both ends are flattened, so following also sets z to 0.
        const vec3 from(vec2(position()), 0), to(vec2(Target->position()), 0);
        set_position(move_towards(from, to, followSpeed * timing::delta()));
    }
    if (watchTarget) set_angle(approach_angle(angle(), angle_of(direction) + Angle, watchSpeed * timing::delta()));
}
