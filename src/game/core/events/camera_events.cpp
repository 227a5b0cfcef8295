/*
 * Passes calls from events on to the shared camera rig: a new zoom, a new height offset, or a
 * shake.
 */
#include "game/core/events/camera_events.h"

#include "game/core/camera/camera_manager.h"

DESCRIBE(CamChangeEvent, ChangeCameraZoom, ChangeCameraAddY)
DESCRIBE(CamShakeEvent, StartShake, Strength, Time, ShakeCamera)

void CamChangeEvent::ChangeCameraZoom(float Zoom) {
    // The rig sets instance in its on_create, so it must exist before any of these calls.
    CameraManager::instance->zoom = Zoom;
}

void CamChangeEvent::ChangeCameraAddY(float AddY) {
    CameraManager::instance->addY = AddY;
}

void CamShakeEvent::on_start() {
    if (StartShake) ShakeCamera();
}

void CamShakeEvent::ShakeCamera() {
    CameraManager::instance->ShakeCamera(Time, Strength);
}
