#include "game/core/camera/camera_shake.h"

void shake_camera(Ref<Node> camera, float time, float strength, int vibrato, float randomness) {
    const vec3 reach{strength * dice::sign(), strength * dice::sign(), 0};
    tween::shake_position(camera, {reach, vibrato, randomness}, time).on_complete([camera] {
        if (camera) camera->set_local_position(vec3(0));
    });
}

Routine tickle_camera(Ref<Node> camera, float time, float strength) {
    for (int shake = 0; float(shake) < time * 10; ++shake) {
        shake_camera(camera, 0.1f, strength);
        co_await seconds(0.1f);
    }
}
