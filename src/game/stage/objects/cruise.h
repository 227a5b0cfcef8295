#pragma once

#include "game/prelude.h"

/// A ship whose propellers, gears and wind keep pace with its speed.
class Cruise : public Component {
public:
    /// From this speed on the wind shows.
    float SpeedCap = 1;
    float Speed = 0;
    List<Ref<Tweener>> Propellers, Gears;
    List<Ref<Particles>> WindParticles;

private:
    void on_frame() override;
};
