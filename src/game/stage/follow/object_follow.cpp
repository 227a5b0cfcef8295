/*
 * Eases the position toward `Target` on each step, with `on_frame` renewing the target from the
 * current party member if `targetIsPlayer` is set.
 */
#include "game/stage/follow/object_follow.h"

#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(ObjectFollow, targetIsPlayer, Target, speed, onlyFollowX, onlyFollowY)

void ObjectFollow::on_frame() {
    if (!targetIsPlayer) return;
    const Ref<Player> member = StageManager::Member();
    Target = member ? &member->object() : nullptr;
}

void ObjectFollow::on_step() {
    if (!Target) return;
    // Both axes are eased first and a kept one is then put back, so setting both flags holds the
    // object still.
    const vec2 before = position(), eased = approach(before, vec2(Target->position()), speed * timing::step());
    set_position({onlyFollowX ? before.x : eased.x, onlyFollowY ? before.y : eased.y});
}
