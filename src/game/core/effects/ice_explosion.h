#pragma once

#include "engine/render/effects/particles.h"
#include "game/prelude.h"

/// Freezes a burst in flight: it turns to ice and loses 15 of its playback speed within a second.
class IceExplosion : public Component {
public:
    List<Ref<Particles>> Ps;
    Color EnemyColor, IceColor;

private:
    void on_start() override { start(Freezing()); }
    Routine Freezing();
};
