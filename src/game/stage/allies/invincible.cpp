/*
 * Gives the party its shield once, then pulses a trigger that deletes enemy bullets and hurts
 * enemies and crates with each new touch.
 */
#include "game/stage/allies/invincible.h"

#include "engine/physics/collider.h"
#include "game/stage/allies/pulse.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/objects/box.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Invincible, hitCollider, Damage, ObscuredExtraPower)

void Invincible::on_create() {
    StageManager::instance->SkillShield(3.5f);
    // The power is settled once, so a later change of member or bonus doesn't alter this aura.
    if (StageManager::Member()) ObscuredExtraPower = party_power(Damage);
    start(pulse_for_ever(hitCollider, support_pulse));
}

void Invincible::on_trigger_enter(Collider& other) {
    // This comes before the member check, so bullets are deleted even while no member is in play.
    // Those with cantDeleteBullet stay.
    if (const auto bullet = other.get<Projectile>(); bullet && other.tag() == "EnemyAttack") bullet->DeleteBullet();
    if (!StageManager::Member()) return;
    if (is_enemy(other)) hurt_enemy(other, ObscuredExtraPower);
    if (other.tag() == "Box") other.get<Box>()->TakeDamage(ObscuredExtraPower, false);
}
