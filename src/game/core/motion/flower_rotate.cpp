/*
 * Moves each petal along its parent's y axis while easing its angle, so the parents' different
 * turns spread the petals into a flower.
 */
#include "game/core/motion/flower_rotate.h"

DESCRIBE(FlowerRotate, Objects, Distance, Rotation, FixRotation, MoveSpeed, RotateSpeed)

void FlowerRotate::on_frame() {
    const float turn = RotateSpeed * timing::delta(), move = MoveSpeed * timing::delta();
    for (const Maybe<Transform>& petal : Objects) {
        // Empty slots in the list are allowed and skipped.
        if (!petal) continue;
        if (FixRotation)
            petal->set_angle(approach_angle(petal->angle(), Rotation, turn));
        else
            petal->set_local_angle(approach_angle(petal->local_angle(), Rotation, turn));
        petal->set_local_position(approach(vec2(petal->local_position()), vec2(0, Distance), move));
    }
}
