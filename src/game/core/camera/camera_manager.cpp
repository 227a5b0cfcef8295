/*
 * Follows the target by moving its own position, while shakes and colours act on mainCam. Without
 * a target it stays where it is.
 */
#include "game/core/camera/camera_manager.h"

#include "game/core/camera/camera_shake.h"

#include <algorithm>

DESCRIBE(CameraManager, instance, mainCam, target, zoom, addX, addY, speed, dontMoveY, minX, maxX, defaultColor,
         ResetCamera, ShakeCamera, ShakeCameraCircular, TickleCamera, instaMoveCamera, ColorCamera, ResetColor)

void CameraManager::on_start() {
    // Both ways back from a flash use this colour, so it is taken before any flash changes the
    // background.
    defaultColor = mainCam->background;
}

void CameraManager::on_step() {
    if (target) set_position(approach(position(), FollowPosition(), timing::step() * speed * std::abs(zoom)));
}

vec3 CameraManager::FollowPosition() const {
    const vec3 followed = target->position();
    // The offset is added after the clamp: with maxX 10 and addX 3, a target at 25 gives 13. With
    // dontMoveY the height is addY alone.
    return {std::clamp(followed.x, minX, maxX) + addX, dontMoveY ? addY : followed.y + addY, -zoom};
}

void CameraManager::instaMoveCamera() {
    if (target) set_position(FollowPosition());
}

void CameraManager::ResetCamera() {
    mainCam->set_local_position({0, 0, 0});
}

void CameraManager::ShakeCamera(float time, float strength) {
    shake_camera(mainCam, time, strength);
}

void CameraManager::ShakeCameraCircular(float time, float strength) {
    shake_camera(mainCam, time, strength, 5, 60);
}

void CameraManager::TickleCamera(float time, float strength) {
    start(CameraTickling(mainCam, time, strength));
}

void CameraManager::ColorCamera(Color color, float time) {
    // The flash shows at once and then fades back to the default.
    mainCam->background = color;
    tween::field(mainCam, mainCam->background, defaultColor, time).on_complete([this] { ResetColor(); });
}

void CameraManager::ResetColor() {
    mainCam->background = defaultColor;
}
