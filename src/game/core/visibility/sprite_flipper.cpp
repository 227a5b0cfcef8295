/*
 * Mirrors the sprite at once, then again after each Delay, with no end.
 */
#include "game/core/visibility/sprite_flipper.h"

DESCRIBE(SpriteFlipper, sr, autoFlip, Delay, StartFlip)

void SpriteFlipper::on_start() {
    if (autoFlip) StartFlip();
}

Routine SpriteFlipper::Flipping() {
    for (;;) {
        sr->flip_x = !sr->flip_x;
        co_await seconds(Delay);
    }
}
