/*
 * Flips the object upside down in its own space, after each frame, while its parent's right side
 * points left; a parent pointing straight up or down counts as facing right.
 */
#include "game/bosses/common/belly_down.h"

DESCRIBE(BellyDown)

void BellyDown::on_after_frame() {
    set_scale(1, parent()->right().x < 0 ? -1 : 1);
}
