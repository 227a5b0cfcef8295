#pragma once

#include "engine/physics/body.h"
#include "game/prelude.h"

/// A plain flight: it sets off along its facing and fades away. To hurt, it needs a hit box beside it.
class EnemyProjectile : public Component {
public:
    Ref<Body> rb;
    /// While set it neither turns nor vanishes on contact.
    bool used = false;
    float launchForce = 0;
    float time = 0;

private:
    void on_enable() override;
    void on_frame() override;
    void on_trigger_enter(Collider& other) override;
    Routine Die();
};
