#pragma once

#include "engine/physics/layers.h"
#include "game/prelude.h"

/// Swims in spurts along its up direction: at an enemy in range, or else back to the member in play.
class Squid : public Component {
public:
    Maybe<Collider> Target;
    Ref<Body> rb;
    LayerMask targetMask;
    /// Degrees added to the aim, so that its top leads.
    float dirChanger = -90;
    float watchSpeed = 0, chaseSpeed = 0;
    /// Closes a share of the angle with each spurt, instead of turning by a bounded step.
    bool useLerp = false;
    float Range = 0;
    /// The top speed along either axis.
    float safetyVelocity = 30;

private:
    void on_create() override { start(StartAttacking()); }
    void on_frame() override;
    Routine StartAttacking();
    void Aim();
    void FindTarget();
};
