/*
 * Drives the phases from the share of full health left, and at a fifth starts the terrain tweens
 * and enemySpawn, once.
 */
#include "game/bosses/twins/dober_man_boss.h"

#include "game/core/events/tween_event.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/waves/wave.h"

DESCRIBE_DERIVED(DoberManBoss, TwoHeadedBoss, enemySpawn, terrainTween)

void DoberManBoss::on_frame() {
    const auto left = float(enemy->obscuredHealth), full = float(enemy->health);
    // Of 1000 health, phase two begins below 500 and phase three at 350.
    WatchPhases(left < 0.5f * full, left <= 0.35f * full);
    if (left <= 0.2f * full && !std::exchange(squidSpawned, true)) {
        for (const Ref<TweenEvent>& terrain : terrainTween) terrain->Move();
        start(SpawnSquid());
    }
    ControlHeads();
    ShowHealth(5);
}

Routine DoberManBoss::SpawnSquid() {
    co_await enemySpawn->Arrive();
}
