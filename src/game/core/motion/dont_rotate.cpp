/*
 * Straightens twice a frame, undoing turns that parents make in between.
 */
#include "game/core/motion/dont_rotate.h"

DESCRIBE(DontRotate, rotationZ)

void DontRotate::Straighten() {
    set_local_rotation({0, 0, local_rotation().z});
    set_angle(rotationZ);
}
