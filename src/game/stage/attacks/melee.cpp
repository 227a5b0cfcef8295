/*
 * Deals damage on touch for one side or the other. The power is settled on creation, and each
 * touch is then sorted by side and by the tag of what was met. Party hits need a member in play;
 * enemy hits don't.
 */
#include "game/stage/attacks/melee.h"

#include "engine/physics/collider.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/objects/box.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Melee, isPlayerMelee, extraPower, isItemAttack, cantDeleteBullet, fixedDamage, canDeleteBulletForced,
         oneTimeDamage, noSound, ObscuredExtraPower)

void Melee::on_create() {
    ObscuredExtraPower = isPlayerMelee && !fixedDamage ? party_power(extraPower) : extraPower;
}

void Melee::on_trigger_enter(Collider& other) {
    if (!isPlayerMelee)
        HitForEnemies(other);
    else if (StageManager::Member())
        HitForParty(other);
}

void Melee::HitForEnemies(Collider& other) const {
    if (other.tag() == "Player")
        other.get<Player>()->TakeDamage(ObscuredExtraPower);
    else if (const auto bullet = other.get<Projectile>(); bullet && other.tag() == "PlayerAttack")
        bullet->DeleteBullet();
}

void Melee::HitForParty(Collider& other) {
    // The power can be cut down to 0, so a crate still takes at least 1. An enemy takes nothing at
    // 0, because of the check before hurt_enemy.
    const int damage = std::max(1, ObscuredExtraPower);
    if (is_enemy(other)) {
        if (oneTimeDamage) {
            // The list holds colliders, so two parts of the same enemy each take the hit once.
            if (alreadyHit.contains(other)) return;
            alreadyHit.emplace_back(other);
        }
        if (ObscuredExtraPower != 0) hurt_enemy(other, damage, noSound);
    } else if (other.tag() == "Box") {
        if (!isItemAttack) other.get<Box>()->TakeDamage(damage, false);
    } else if (const auto bullet = other.get<Projectile>();
               bullet && other.tag() == "EnemyAttack" && !cantDeleteBullet) {
        // DeleteBullet leaves a bullet with cantDeleteBullet alone, and ForceDeleteBullet skips
        // that check.
        if (canDeleteBulletForced)
            bullet->ForceDeleteBullet();
        else
            bullet->DeleteBullet();
    }
}
