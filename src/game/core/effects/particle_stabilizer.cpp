/*
 * Eases both parts of the particles' velocity multiplier towards 0 each frame, and derives the
 * playback speed from what is left.
 */
#include "game/core/effects/particle_stabilizer.h"

DESCRIBE(ParticleStabilizer, Particle, minimumPlayBackSpeed, xMultiplier, yMultiplier)

void ParticleStabilizer::on_frame() {
    vec2& gust = Particle->velocity_multiplier;
    gust.x = approach(gust.x, 0.0f, timing::delta() * xMultiplier);
    gust.y = approach(gust.y, 0.0f, timing::delta() * yMultiplier);
    // The parts are added before the sign is dropped: 3 and -1 put 2 on top of the minimum.
    Particle->playback_speed = std::abs(gust.x + gust.y) + minimumPlayBackSpeed;
}
