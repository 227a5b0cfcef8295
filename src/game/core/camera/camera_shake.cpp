/*
 * Shakes a node about its local origin, either once or as a chain of short shakes run one after
 * another.
 */
#include "game/core/camera/camera_shake.h"

#include "game/core/helper_functions.h"

void shake_camera(Ref<Node> camera, float time, float strength, int vibrato, float randomness) {
    const float x = float(HelperFunctions::OneOrMinusOne()), y = float(HelperFunctions::OneOrMinusOne());
    const vec3 reach{strength * x, strength * y, 0};
    // The node may be gone when the tween completes; if not, any offset left over is cleared.
    tween::shake_position(camera, {reach, vibrato, randomness}, time).on_complete([camera] {
        if (camera) camera->set_local_position(vec3(0));
    });
}

Routine CameraTickling(Ref<Node> camera, float time, float strength) {
    // A time of 0.25 gives three shakes, as 0, 1 and 2 are below 2.5.
    for (int shake = 0; float(shake) < time * 10; ++shake) {
        shake_camera(camera, 0.1f, strength);
        co_await seconds(0.1f);
    }
}
