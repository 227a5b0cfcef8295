#include "game/stage/enemies/enemy_parts.h"

#include "game/stage/enemies/enemy.h"

DESCRIBE_DERIVED(EnemyParts, HostileBody, centerEnemy)

// A part that is not below its centre can outlive it.
void EnemyParts::TakeDamage(int damage) {
    if (centerEnemy) centerEnemy->TakeDamage(damage);
    SquashIfAlive();
}

void EnemyParts::TakeDamageWithoutSound(int damage) {
    if (centerEnemy) centerEnemy->TakeDamageWithoutSound(damage);
    SquashIfAlive();
}

void EnemyParts::SquashIfAlive() {
    if (!Enemy::Defeated(centerEnemy) && !centerEnemy->isDead) Squash();
}
