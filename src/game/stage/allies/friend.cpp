/*
 * Keeps an ally's health, its time limit and the damage it deals by contact. Contact hurts enemies
 * and crates through the trigger, while blows against the ally come in through TakeDamage. Blows
 * and the timer both end in Dead, which decides whether the object goes or is just marked.
 */
#include "game/stage/allies/friend.h"

#include "engine/physics/collider.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/enemies/hostile_body.h"
#include "game/stage/objects/box.h"
#include "game/stage/stage_manager.h"

DESCRIBE_DERIVED(Friend, HitSquash, isInvincible, maxHealth, health, stayTime, barSize, canBeHealed,
                 doesntTakeHitByEnemyBody, dead, canBlockEnemyBullet, fixedDamage, collisonDamage, playHitSound,
                 friendHit, friendDie, HealthBar, effectToInstantiate, startMaxHealth, dontDoAnythingWhenDie,
                 TakeDamage, Heal)

void Friend::on_start() {
    HitSquash::on_start();
    health = maxHealth;
    startMaxHealth = float(maxHealth);
    if (!isInvincible && stayTime != no_time_limit) start(Die());
    if (!fixedDamage) collisonDamage = party_power(collisonDamage);
}

void Friend::on_frame() {
    // The bar is measured against the maximum taken at the start, so a later change of maxHealth
    // doesn't rescale it. With 3 of 4 health and a barSize of 2, its x scale is 1.5.
    if (HealthBar && startMaxHealth > 0)
        HealthBar->set_local_scale({float(health) / startMaxHealth * barSize, HealthBar->local_scale().y, 0});
    health = std::min(health, maxHealth);
    HitSquash::on_frame();
}

void Friend::on_trigger_enter(Collider& other) {
    if (collisonDamage == 0 || !StageManager::Member()) return;
    if (is_enemy(other)) {
        // An ally that is hit back makes the noise itself.
        const bool hit_back = other.get<HostileBody>()->obscuredCollisionDamage != 0 && !doesntTakeHitByEnemyBody;
        hurt_enemy(other, collisonDamage, hit_back);
    } else if (other.tag() == "Box") {
        other.get<Box>()->TakeDamage(collisonDamage, false);
    }
}

void Friend::TakeDamage(int dmg) {
    if (isInvincible) return;
    health -= dmg;
    // The dead flag keeps further blows from ending the ally twice. One that stays on the field
    // after its death still squashes and sounds when struck.
    if (health <= 0 && !dead) return Dead();
    Squash();
    SoundManager::instance->PlaySoundHalf(friendHit);
}

void Friend::Heal() {
    if (canBeHealed && !isInvincible) health = std::min(maxHealth, health + 1);
}

Routine Friend::Die() {
    co_await seconds(stayTime);
    Dead();
}

void Friend::Dead() {
    dead = true;
    // Such an ally stays on the field with just the flag set, without effect or sound.
    if (isInvincible || dontDoAnythingWhenDie) return;
    if (effectToInstantiate) clone(effectToInstantiate, position(), 0);
    SoundManager::instance->PlaySound(friendDie);
    destroy();
}
