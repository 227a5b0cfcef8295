/*
 * Takes a target opacity from the mouse button or the horizontal axis on each step, and eases the
 * sprite's alpha towards it.
 */
#include "game/core/controls/tap_effect.h"

#include "engine/input/input.h"
#include "game/core/camera/camera_manager.h"

DESCRIBE(TapEffect, isCursor, sr, opacity, lerp, PosA, PosB, movevalue)

void TapEffect::on_step() {
    if (isCursor) {
        // Just before the lens, so in front of everything.
        const Camera& camera = *CameraManager::instance->mainCam;
        set_position(camera.screen_to_world(input::mouse_position(), camera.position().z + 0.3f));
        opacity = input::key_held(Key::Mouse0) ? 1 : 0;
    } else {
        movevalue = input::axis("Horizontal");
        opacity = movevalue != 0 ? 1 : 0;
    }
    sr->color.a = approach(sr->color.a, opacity, timing::step() * lerp);
}

// This component sets movevalue only in axis mode, so the pointer's position stands in cursor
// mode. When the axis returns to 0, the sprite fades out where it last stood.
void TapEffect::on_after_frame() {
    if (movevalue != 0) set_position((movevalue > 0 ? PosA : PosB)->position());
}
