#pragma once

#include "game/prelude.h"

/// Tosses its body with a random push and spin.
class RandomForce : public Component {
public:
    vec2 ForceMin{0}, ForceMax{0};
    float RandomTorque = 0;

    void AddForce();
};

/// Starts at a random angle.
class RandomRotateOnSpawn : public Component {
    void on_start() override { turn(float(dice::looks.whole(0, 360))); }
};
