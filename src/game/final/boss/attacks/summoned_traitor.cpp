/*
 * Supplies one-second fades in and out for the traitors; FadeAway() ends in destroy(), so it
 * belongs last in an attack.
 */
#include "game/final/boss/attacks/summoned_traitor.h"

#include "engine/render/sprite.h"
#include "game/core/managers.h"

DESCRIBE(SummonedTraitor, EnemySprites, WarpSound)

Routine SummonedTraitor::WarpIn() {
    sound().PlaySound(WarpSound);
    tween::fade(EnemySprites, 1, 1);
    co_await seconds(1);
}

Routine SummonedTraitor::FadeAway() {
    tween::fade(EnemySprites, 0, 1);
    co_await seconds(1);
    destroy();
}
