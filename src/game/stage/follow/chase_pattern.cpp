/*
 * Sets the body's velocity toward `Target` on each step, after `on_frame` has renewed that target
 * from the current party member if `targetIsPlayer` is set.
 */
#include "game/stage/follow/chase_pattern.h"

#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(ChasePattern, rb, targetIsPlayer, Target, speed, addX, addY, lockMove, Stop)

void ChasePattern::Stop() {
    speed = 0;
    if (rb) rb->velocity = vec2(0);
}

void ChasePattern::on_frame() {
    if (!targetIsPlayer) return;
    const Ref<Player> member = StageManager::Member();
    Target = member ? &member->object() : nullptr;
}

void ChasePattern::on_step() {
    // A speed of 0 leaves the velocity as it is, which is why `Stop` clears the velocity itself.
    if (!Target || speed == 0 || lockMove) return;
    rb->velocity = normalized(Target->position() - position()) * vec2(addX, addY) * speed * rb->mass * 0.1f;
}
