/*
 * Tints particle systems from one colour towards another and slows them, over 50 steps of 0.02
 * seconds.
 */
#include "game/core/effects/ice_explosion.h"

DESCRIBE(IceExplosion, Ps, EnemyColor, IceColor)

Routine IceExplosion::Freezing() {
    for (int step = 0; step < 50; ++step) {
        for (const Ref<Particles>& system : Ps) {
            // The share reaches 1 at step 20, as 20 * 0.05 = 1.
            system->tint = approach(EnemyColor, IceColor, float(step) * 0.05f);
            system->playback_speed -= 0.3f;
        }
        co_await seconds(0.02f);
    }
}
