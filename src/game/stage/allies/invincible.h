#pragma once

#include "game/prelude.h"

/// An aura that shields the party for a while, deletes bullets, and grinds at what it touches.
class Invincible : public Component {
public:
    Ref<Collider> hitCollider;
    int Damage = 0, ObscuredExtraPower = 0;

private:
    void on_create() override;
    void on_trigger_enter(Collider& other) override;
};
