#include "game/stage/allies/friend.h"

#include "game/core/sound/sound_manager.h"

DESCRIBE(Friend, isInvincible, maxHealth, health, stayTime, canBeHealed, doesntTakeHitByEnemyBody, dead,
         canBlockEnemyBullet, friendHit, friendDie, effectToInstantiate, dontDoAnythingWhenDie, TakeDamage, Heal)

void Friend::on_start() {
    health = maxHealth;
    if (!isInvincible && stayTime != no_time_limit) start(Die());
}

void Friend::TakeDamage(int dmg) {
    if (isInvincible) return;
    health -= dmg;
    if (health > 0 || dead)
        SoundManager::instance->PlaySoundHalf(friendHit);
    else
        Dead();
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
    if (isInvincible || dontDoAnythingWhenDie) return;
    if (effectToInstantiate) clone(effectToInstantiate, position(), 0);
    SoundManager::instance->PlaySound(friendDie);
    destroy();
}
