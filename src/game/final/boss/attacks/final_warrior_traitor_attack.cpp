/*
 * Runs three swings between a warp in and a fade out; each one aims, turns the axe, lunges and
 * fires, and Fan() is awaited before the next. The chase speed is taken to zero during this and
 * put back before the fade.
 */
#include "game/final/boss/attacks/final_warrior_traitor_attack.h"

#include "engine/render/sprite.h"
#include "game/bosses/traitors/traitor_moves.h"
#include "game/core/managers.h"
#include "game/stage/follow/chase_pattern.h"
#include "game/stage/stage_manager.h"

DESCRIBE_DERIVED(FinalWarriorTraitorAttack, SummonedTraitor, Follow, WarriorWeaponRotater, WarriorWeapon, WarriorMuzzle,
                 WarriorWeaponSprites, WarriorBullet, warriorWatchSpeed, BulletSound)

Routine FinalWarriorTraitorAttack::WarriorAttack() {
    Routine warp_in = WarpIn();
    co_await warp_in;

    const float speed = std::exchange(Follow->speed, 0.f);
    Routine wind_up = traitor_moves::WindUp({WarriorWeaponRotater, WarriorWeapon, WarriorWeaponSprites});
    co_await wind_up;

    vec2 diff(0);
    for (const float swing : {-180.f, 180.f, -180.f}) {
        // With the member gone the swing repeats the last aim; if there was none yet, diff is
        // still zero.
        if (StageManager::Member()) diff = traitor_moves::from_member(*this);
        WarriorWeaponRotater->set_angle(traitor_moves::aim_angle(diff));
        tween::turn_by(WarriorWeapon, swing, 0.5f).ease(Ease::Linear);
        tween::move(*this, position() + vec3(traitor_moves::toward(diff) * 7.5f, 0), 0.5f);
        Routine fan = traitor_moves::Fan({WarriorWeapon, WarriorMuzzle, WarriorBullet, BulletSound});
        co_await fan;
    }

    Follow->speed = speed;
    tween::fade(WarriorWeaponSprites, 0, 1);
    co_await seconds(1);
    // The swings add up to -180 + 180 - 180 = -180, and this turn cancels it once the axe has
    // faded.
    WarriorWeapon->turn(180);
    Routine fade_away = FadeAway();
    co_await fade_away;
}
