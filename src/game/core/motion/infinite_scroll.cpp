/*
 * Starts one endless sliding tween, at start or on call.
 */
#include "game/core/motion/infinite_scroll.h"

DESCRIBE(InfiniteScroll, x, y, d, moveOnStart, Locked, Move)

void InfiniteScroll::on_start() {
    if (moveOnStart) Move();
}

void InfiniteScroll::Move() {
    // Linear easing keeps the pace even: x of 200 with d of 4 moves 50 units a second.
    if (!std::exchange(Locked, true)) tween::move_local_by(*this, {x, y}, d).ease(Ease::Linear).loops(Tween::forever);
}
