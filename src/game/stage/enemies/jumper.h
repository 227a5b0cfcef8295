#pragma once

#include "engine/physics/body.h"
#include "game/prelude.h"

/// Hops on the spot and faces the hero. Without a body on its object it only does the facing.
class Jumper : public Component {
public:
    Maybe<Body> rb;
    float jumpTime = 0, jumpForce = 0;
    float delay = 0;
    bool delayIsRandom = false;
    /// Its scale with the hero on its left.
    vec2 startSize{1};
    bool sizeLock = false;

    void StartJump();

private:
    void on_start() override;
    void on_disable() override { stop_routines(); }
    void on_frame() override;
    Routine Jumping();
};
