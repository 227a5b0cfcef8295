/*
 * Copies the target's enabled state and colour at the start and again after each frame, so changes
 * made during a frame are caught.
 */
#include "game/core/visibility/color_follow.h"

DESCRIBE(ColorFollow, Sr, FollowTarget)

void ColorFollow::Follow() {
    Sr->set_enabled(FollowTarget->enabled());
    Sr->color = FollowTarget->color;
}
