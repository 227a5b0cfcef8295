/*
 * Pulses a trigger so that those standing in the zone are touched, and so healed, again and again.
 * The routine sets the rhythm and flips the particle flag, and the trigger handler does the
 * healing. Both use the amount copied on creation.
 */
#include "game/stage/allies/healing.h"

#include "engine/physics/collider.h"
#include "game/stage/allies/friend.h"
#include "game/stage/allies/pulse.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Healing, hitCollider, HealParticle, instaParticle, canHealFriend, healingAmount, actualHealingAmount)

void Healing::on_create() {
    actualHealingAmount = healingAmount;
    start(BlinkCollider());
}

Routine Healing::BlinkCollider() {
    // The children are checked between pulses, so the zone ends after the pulse in which the last
    // one goes.
    while (!children().empty()) {
        co_await pulse_once(hitCollider, support_pulse);
        instaParticle = !instaParticle;
    }
    destroy();
}

void Healing::on_trigger_enter(Collider& other) {
    const Ref<Player> member = StageManager::Member();
    if (!member) return;
    if (other.tag() == "Player") {
        // At the default 50 a pulse this comes to a little under 500 a second, as each pulse lasts
        // 0.1 seconds plus a frame.
        member->Heal(actualHealingAmount);
        clone(HealParticle, member->position(), 0);
    } else if (other.tag() == "Friend" && canHealFriend) {
        const Ref<Friend> ally = other.get<Friend>();
        if (!ally || !ally->canBeHealed) return;
        ally->Heal();
        // The ally is already healed here; the flag holds back just the particle.
        if (!instaParticle) return;
        const Ref<Object> particle = clone(HealParticle, ally->position(), 0);
        if (ally->playHitSound) particle->set_local_scale({2, 2, 0});
    }
}
