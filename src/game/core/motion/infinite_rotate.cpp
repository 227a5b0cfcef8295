/*
 * Starts one endless turning tween, at start or on call.
 */
#include "game/core/motion/infinite_rotate.h"

DESCRIBE(InfiniteRotate, x, y, z, t, rotateOnStart, Locked, Move)

void InfiniteRotate::on_start() {
    if (rotateOnStart) Move();
}

void InfiniteRotate::Move() {
    // Locked lets only the first call through, so tweens never stack.
    if (!std::exchange(Locked, true)) tween::turn_by(*this, vec3(x, y, z), t).ease(Ease::Linear).loops(Tween::forever);
}
