#include "game/core/camera/camera_manager.h"

#include "game/core/helper_functions.h"

DESCRIBE(CameraManager, instance, mainCam, target, zoom, addX, addY, speed, dontMoveY, defaultColor, ResetCamera,
         ShakeCamera, ShakeCameraCircular, TickleCamera, instaMoveCamera, ColorCamera, ResetColor)

void CameraManager::on_start() {
    defaultColor = mainCam->background;
}

void CameraManager::on_step() {
    if (target) set_position(approach(position(), FollowPosition(), timing::step() * speed * std::abs(zoom)));
}

vec3 CameraManager::FollowPosition() const {
    const vec3 followed = target->position();
    return {followed.x + addX, dontMoveY ? addY : followed.y + addY, -zoom};
}

void CameraManager::instaMoveCamera() {
    if (target) set_position(FollowPosition());
}

void CameraManager::ResetCamera() {
    mainCam->set_local_position({0, 0, 0});
}

void CameraManager::ShakeCamera(float time, float strength) {
    Shake(time, strength, 3, 3);
}

void CameraManager::ShakeCameraCircular(float time, float strength) {
    Shake(time, strength, 5, 60);
}

void CameraManager::Shake(float time, float strength, int vibrato, float randomness) {
    const vec3 reach{strength * HelperFunctions::OneOrMinusOne(), strength * HelperFunctions::OneOrMinusOne(), 0};
    tween::shake_position(mainCam, {reach, vibrato, randomness}, time).on_complete([this] { ResetCamera(); });
}

void CameraManager::TickleCamera(float time, float strength) {
    start(CameraTickling(time, strength));
}

Routine CameraManager::CameraTickling(float time, float strength) {
    for (int shake = 0; float(shake) < time * 10; ++shake) {
        ShakeCamera(0.1f, strength);
        co_await seconds(0.1f);
    }
}

void CameraManager::ColorCamera(Color color, float time) {
    mainCam->background = color;
    tween::field(mainCam, mainCam->background, defaultColor, time).on_complete([this] { ResetColor(); });
}

void CameraManager::ResetColor() {
    mainCam->background = defaultColor;
}
