/*
 * Brings on a wave in two steps, a mark at each enemy's place and then the enemies themselves,
 * with the effect's length between them. Arrive runs both, but other scripts may call them singly.
 */
#include "game/stage/waves/wave.h"

#include "engine/render/effects/particles.h"
#include "game/core/events/tween_event.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Wave, spawnEffect, delay, clear, dontEnableEnemy, enemiesToEnable, eventsToTrigger, objectsToEnable,
         objectsToDisable, SpawnEffects, SpawnAll, Defeated)

Routine Wave::Arrive() {
    co_await seconds(delay);
    SpawnEffects();
    if (spawnEffect) co_await seconds(spawnEffect->duration);
    SpawnAll();
}

void Wave::SpawnEffects() {
    // Stands before the return, so that a wave without an effect can still mark the stage as won.
    if (clear) StageManager::instance->Clear = true;
    if (!spawnEffect) return;
    for (const auto& enemy : enemiesToEnable)
        if (enemy) clone(spawnEffect, enemy->position(), 0);
}

void Wave::SpawnAll() {
    for (const auto& enemy : enemiesToEnable)
        if (enemy && !enemy->isDead && !dontEnableEnemy) enemy->set_active(true);
    for (const auto& event : eventsToTrigger) event->Move();
    set_all_active(objectsToEnable, true);
    set_all_active(objectsToDisable, false);
}

bool Wave::Defeated() const {
    // True at once for a wave that lists no enemies.
    return std::ranges::all_of(enemiesToEnable, Enemy::Defeated);
}
