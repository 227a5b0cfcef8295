/*
 * Moves to the current party member on each step and shows `ActualLight` only while that member's
 * first sprite is enabled, so it is dark without a member.
 */
#include "game/stage/follow/player_light.h"

#include "engine/render/sprite.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(PlayerLight, ActualLight)

void PlayerLight::on_step() {
    const Ref<Player> member = StageManager::Member();
    if (member) set_position(member->position());
    ActualLight->set_active(member && member->sr[0]->enabled());
}
