/*
 * Frames two targets by pointing the camera at a helper object that is placed between them every
 * frame. `Centering` does this while `Lock` is set, `on_frame` holds the zoom whenever both
 * targets exist, and `Release` undoes both.
 */
#include "game/stage/follow/two_target_camera.h"

#include "game/core/camera/camera_manager.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(TwoTargetCamera, CenterTarget, TargetA, TargetB, CamSlider, Lock, SetTargetAToPlayer, Zoom, Release)

void TwoTargetCamera::on_start() {
    CenterTarget = make_object("CameraCenter");
    // Read once at the start, this is the zoom that `Release` restores.
    restZoom = CameraManager::instance->zoom;
    start(Centering());
}

void TwoTargetCamera::on_frame() {
    if (TargetA && TargetB) CameraManager::instance->zoom = Zoom;
}

Routine TwoTargetCamera::Centering() {
    for (;;) {
        if (SetTargetAToPlayer && StageManager::Member()) TargetA = StageManager::Member()->object();
        if (Lock && TargetA && TargetB) {
            CenterTarget->set_position(vec2(approach(TargetA->position(), TargetB->position(), CamSlider)));
            CameraManager::instance->target = CenterTarget;
        }
        co_await next_frame();
    }
}

void TwoTargetCamera::Release() {
    // Once the framing has ended, another call returns here and leaves the camera's present target
    // and zoom alone.
    if (!Lock && !TargetB) return;
    Lock = false;
    // Without this, `on_frame` would go on writing `Zoom` over the restored value for as long as A
    // exists.
    TargetB = nullptr;
    CameraManager& camera = *CameraManager::instance;
    camera.zoom = restZoom;
    if (const Ref<Player> member = StageManager::Member())
        camera.target = member->object();
    else if (TargetA)
        camera.target = TargetA;
}
