#pragma once

#include "engine/physics/body.h"
#include "game/prelude.h"

/// Steers its body straight at a target.
class ChasePattern : public Component {
public:
    Maybe<Body> rb;
    bool targetIsPlayer = false;
    Maybe<Transform> Target;
    float speed = 0;             ///< times a tenth of the body's mass; a negative one backs away
    float addX = 1, addY = 0.5f; ///< factors for each axis
    bool lockMove = false;

    void Stop();

private:
    void on_start() override { rb = get<Body>(); }
    void on_frame() override;
    void on_step() override;
};
