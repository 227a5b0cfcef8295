#pragma once

#include "engine/render/camera.h"
#include "game/prelude.h"

/// The camera rig of a stage or a cut scene. The rig follows its target; shakes move the camera inside it.
class CameraManager : public Component {
public:
    static inline Ref<CameraManager> instance;

    Ref<Camera> mainCam;
    Maybe<Transform> target;
    float zoom = 35; ///< the camera's distance
    float addX = 0, addY = 0;
    float speed = 0.2f;
    bool dontMoveY = false; ///< the height is `addY` alone
    /// The followed x is held between these, so that an arena narrower than the view stays framed.
    float minX = -1e9f, maxX = 1e9f;
    Color defaultColor; ///< the background that flashes return to

    void ResetCamera();
    void ShakeCamera(float time, float strength);
    void ShakeCameraCircular(float time, float strength);
    /// Ten short shakes a second.
    void TickleCamera(float time, float strength);
    /// Skips the glide to the target.
    void instaMoveCamera();
    /// Flashes the background.
    void ColorCamera(Color color, float time);
    void ResetColor();

private:
    void on_create() override { instance = this; }
    void on_start() override;
    void on_step() override;
    vec3 FollowPosition() const;
};
