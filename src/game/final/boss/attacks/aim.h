#pragma once

#include "game/prelude.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

/// What the summoned attacks of the final boss's second round share: where the member stands, seen from the attack.
namespace summoned {

/// This attack's place minus the member's; zero when there is no member.
inline vec2 from_member(const Component& attack) {
    const Ref<Player> hero = StageManager::Member();
    return hero ? vec2(attack.position() - hero->position()) : vec2(0);
}

/// The angle of a part that points at the member, for a `from_member` difference.
inline float aim_angle(vec2 diff) {
    return angle_of(diff) + 180;
}

/// One unit toward the member, or nothing when the member stands right here.
inline vec2 toward(vec2 diff) {
    return glm::length(diff) <= 1e-5f ? vec2(0) : -glm::normalize(diff);
}

} // namespace summoned
