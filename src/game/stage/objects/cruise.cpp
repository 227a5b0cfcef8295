/*
 * Each frame passes Speed on to the propeller and gear tweens and to the wind, so a new Speed
 * takes effect at the next on_frame.
 */
#include "game/stage/objects/cruise.h"

#include "engine/render/effects/particles.h"
#include "engine/tween/tweener.h"

DESCRIBE(Cruise, SpeedCap, Speed, Propellers, Gears, WindParticles)

void Cruise::on_frame() {
    for (const Ref<Tweener>& propeller : Propellers) propeller->set_speed(Speed);
    for (const Ref<Tweener>& gear : Gears) gear->set_speed(Speed);
    for (const Ref<Particles>& wind : WindParticles) {
        wind->playback_speed = Speed;
        wind->set_active(Speed >= SpeedCap);
    }
}
