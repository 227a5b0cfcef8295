/*
 * Keeps the wig on the member in play and pulses its trigger to heal that member. The member is
 * asked for anew each time, so the wig moves over when another one comes into play.
 */
#include "game/stage/allies/wig.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/stage/allies/pulse.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Wig, WigRenderer, hitCollider)

namespace {
constexpr int health_per_pulse = 10;
}

void Wig::on_start() {
    start(pulse_for_ever(hitCollider, support_pulse));
}

void Wig::on_frame() {
    const Ref<Player> member = StageManager::Member();
    // It blinks when its wearer does, and is gone while the wearer is.
    WigRenderer->set_enabled(member && member->live() && member->sr.front()->enabled());
    if (member) move_with(member);
}

void Wig::on_step() {
    // Follows here as well as in on_frame, so that neither kind of update finds it at an old
    // place.
    if (const Ref<Player> member = StageManager::Member()) move_with(member);
}

// The pulse brings a new touch about every 0.1 seconds, so the healing comes to a little under 100
// a second.
void Wig::on_trigger_enter(Collider& other) {
    if (const Ref<Player> member = StageManager::Member(); member && other.tag() == "Player")
        member->Heal(health_per_pulse);
}
