#pragma once

#include "game/prelude.h"

/// Keeps the camera between two objects, such as the hero and a boss.
class TwoTargetCamera : public Component {
public:
    Maybe<Transform> CenterTarget;
    Maybe<Transform> TargetA, TargetB;
    float CamSlider = 0.5f; ///< 0 is on A, 1 on B
    bool Lock = false;      ///< while set, the centre is the camera's target
    bool SetTargetAToPlayer = false;
    float Zoom = 35;

    /// Ends the framing: the camera follows the current party member (else A) again, at the zoom it had before.
    void Release();

private:
    float restZoom = 35;

    void on_start() override;
    void on_frame() override;
    Routine Centering();
};
