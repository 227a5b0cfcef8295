#pragma once

#include "game/prelude.h"

/// Moves toward a target at a steady pace, and turns to face it.
class ChasingTarget : public Component {
public:
    Maybe<Transform> Target;
    bool followTarget = false, watchTarget = false;
    float followSpeed = 0, watchSpeed = 0;
    float Angle = 0; ///< added to the aim
    vec2 direction{0};

private:
    void on_frame() override;
};
