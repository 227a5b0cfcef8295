/*
 * Deals the contact damage of enemies and their parts, to players by `obscuredCollisionDamage` and
 * to allies by `shieldBreakPower`; a value of 0 switches that side off.
 */
#include "game/stage/enemies/hostile_body.h"

#include "engine/physics/collider.h"
#include "game/stage/allies/friend.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE_DERIVED(HostileBody, HitSquash, collisonDamage, obscuredCollisionDamage, shieldBreakPower, TakeDamage,
                 TakeDamageWithoutSound)

void HostileBody::Touch(Collider& other, bool solid) {
    if (other.tag() == "Player") {
        if (obscuredCollisionDamage != 0) other.get<Player>()->TakeDamage(obscuredCollisionDamage);
    } else if (other.tag() == "Friend" && shieldBreakPower != 0 && StageManager::Member()) {
        const Ref<Friend> ally = other.get<Friend>();
        // An ally with `doesntTakeHitByEnemyBody` is spared by trigger overlaps, but solid
        // collisions still hurt it.
        if (ally && (solid || !ally->doesntTakeHitByEnemyBody)) ally->TakeDamage(shieldBreakPower);
    }
}
