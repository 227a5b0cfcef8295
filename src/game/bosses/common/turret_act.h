#pragma once

#include "game/prelude.h"

/// Lets the clips beside it work the turret beside it, on a boss, so that every volley has its wind-up. They play
/// "rest" while the turret is silenced or the boss isn't there, and otherwise "attack", or "fury" once the boss is
/// badly hurt.
class TurretAct : public Component {
public:
    /// The share of the boss's health at which fury begins; 0 is never.
    float furyAt = 0;

private:
    void on_frame() override;

    std::string_view playing_ = "rest";
};
