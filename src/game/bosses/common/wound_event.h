#pragma once

#include "game/prelude.h"

class Enemy;

/// Fires once, when an enemy is down to a share of its health.
class WoundEvent : public Component {
public:
    Ref<Enemy> enemy;
    float share = 0.5f;
    Event OnWounded;

private:
    void on_frame() override;
};
