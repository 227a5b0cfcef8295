#pragma once

#include "engine/render/effects/particles.h"
#include "game/prelude.h"

/// Lets a gust through its particles die away, and plays them faster for as long as it blows.
class ParticleStabilizer : public Component {
public:
    Ref<Particles> Particle;
    float minimumPlayBackSpeed = 1;
    float xMultiplier = 0.25f, yMultiplier = 0.25f; ///< rates of decay

private:
    void on_frame() override;
};
