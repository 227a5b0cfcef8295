/*
 * Declares two components through which events act on the shared camera rig: one changes its
 * framing, the other shakes it.
 */
#pragma once

#include "game/prelude.h"

/// Lets events reframe the camera.
class CamChangeEvent : public Component {
public:
    void ChangeCameraZoom(float Zoom);
    void ChangeCameraAddY(float AddY);
};

// Shakes the camera when called, and once by itself at the start if StartShake is set.
class CamShakeEvent : public Component {
public:
    bool StartShake = false;
    float Strength = 0, Time = 0;

    void ShakeCamera();

private:
    void on_start() override;
};
