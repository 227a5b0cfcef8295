/*
 * Holds the attack moves of the traitors as free routines that work on bundles of parts passed in.
 * The helpers turn the offset from the hero into an aim; the routines pose, fade and fire the
 * weapons with fixed waits. They take their bundles by value because a coroutine outlives the call
 * that started it, and a reference could dangle after the first wait.
 */
#include "game/bosses/traitors/traitor_moves.h"

#include "engine/render/sprite.h"
#include "game/core/managers.h"
#include "game/stage/follow/chase_pattern.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

namespace traitor_moves {

vec2 from_member(const Component& traitor) {
    const Ref<Player> hero = StageManager::Member();
    return hero ? vec2(traitor.position() - hero->position()) : vec2(0);
}

// `diff` points from the hero to the traitor, so half a turn makes it face the hero: (1, 0)
// becomes 180.
float aim_angle(vec2 diff) {
    return angle_of(diff) + 180;
}

vec2 toward(vec2 diff) {
    // from_member gives zero when there is no hero, and normalizing that would divide by zero.
    return glm::length(diff) <= 1e-5f ? vec2(0) : -glm::normalize(diff);
}

Routine Blast(WizardBlast parts) {
    tween::fade(parts.weaponSprites, 1, 0.5f);
    tween::scale(parts.explosionMaker, 7.5f, 3.5f);
    tween::move_local_x(parts.leftHand, -10, 3.5f);
    tween::move_local_x(parts.rightHand, 10, 3.5f);
    co_await seconds(3.5f);

    tween::move_local_x(parts.leftHand, -20, 0.5f);
    tween::move_local_x(parts.rightHand, 20, 0.5f);
    co_await seconds(0.75f);
    tween::move_local_x(parts.leftHand, 0, 0.35f);
    tween::move_local_x(parts.rightHand, 0, 0.35f);
    // Shorter than the 0.35 seconds the hands need, so the blast goes off just before they meet.
    co_await seconds(0.25f);

    parts.explosionMaker->set_scale(0);
    sound().PlaySound(parts.explosionSound);
    camera().ShakeCamera(1, 2);
    tween::fade(parts.weaponSprites, 0, 0.5f);
    clone(parts.explosion, parts.explosionMaker->position(), 0.f);
    clone(parts.explosionBullet, parts.explosionMaker->position(), 0.f);
    co_await seconds(0.5f);

    parts.leftHand->set_local_x(-3);
    parts.rightHand->set_local_x(3);
}

Routine WindUp(WarriorWindUp parts) {
    parts.rotater->set_local_angle(0);
    parts.weapon->set_scale(3);
    tween::scale(parts.weapon, 1, 3.5f);
    tween::fade(parts.weaponSprites, 1, 3.5f);
    co_await seconds(3.5f);
}

Routine Fan(WarriorFan parts) {
    camera().ShakeCamera(0.5f, 2);
    for (int shard = 0; shard < 10; ++shard) {
        // The angle is read anew for each shard, so a weapon that turns during this half second
        // spreads them.
        clone(parts.bullet, parts.muzzle->position(), parts.weapon->angle() + 90);
        sound().PlaySound(parts.bulletSound);
        co_await seconds(0.05f);
    }
    co_await seconds(0.5f);
}

Routine LanceWindUp(PaladinLance parts, float angle) {
    parts.weapon->set_local_x(7.5f);
    parts.center->set_scale(7.5f);
    tween::scale(parts.center, 1, 2);
    tween::move_local_x(parts.weapon, -2.5f, 2);
    parts.center->set_angle(angle);
    tween::fade(parts.weaponSprites, 1, 2);
    co_await seconds(2);
}

void LanceThrust(const PaladinLance& parts, const Sound& dashSound) {
    // From the wound-up -2.5 this is a thrust of 17.5 units. It returns at once, and the caller
    // does the waiting.
    tween::move_local_x(parts.weapon, 15, 0.5f);
    sound().PlaySound(dashSound);
    camera().ShakeCamera(1.5f, 3);
}

Routine LanceTrail(PaladinLance parts, Ref<Transform> muzzle, Template<Object> bullet, Ref<ChasePattern> follow) {
    // Place and heading are taken once, so the 5 stings and the later 30 come from the same spot
    // even if the traitor moves on.
    const vec3 from = muzzle->position();
    const float heading = parts.center->local_angle();
    Routine stings = Stings({bullet, from, heading, 5});
    co_await stings;
    follow->speed = -0.5f;
    tween::fade(parts.weaponSprites, 0, 0.5f);
    co_await seconds(0.5f);
    Routine stings_again = Stings({bullet, from, heading, 30});
    co_await stings_again;
    parts.weapon->set_local_x(0);
}

Routine Stings(PaladinStings parts) {
    for (int shot = 0; shot < parts.count; ++shot) {
        // Scatters each shot by whole units from -3 to 2 on both axes, as the draw leaves out its
        // upper bound.
        const vec3 at = parts.from + vec3(float(dice::whole(-3, 3)), float(dice::whole(-3, 3)), 0);
        clone(parts.bullet, at, parts.heading);
        co_await seconds(0.1f);
    }
}

} // namespace traitor_moves
