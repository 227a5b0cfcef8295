/*
 * Starts its countdown on being enabled, then puts Leaves at its own position, unrotated, before
 * it goes.
 */
#include "game/stage/attacks/lifetime.h"

DESCRIBE(Lifetime, Seconds, Leaves)

void Lifetime::on_enable() {
    after(Seconds, [this] {
        if (Leaves) clone(Leaves, position(), 0);
        destroy();
    });
}
