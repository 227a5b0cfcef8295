#include "game/final/boss/attacks/final_warrior_traitor_attack.h"

#include "engine/render/sprite.h"
#include "game/bosses/traitors/traitor_moves.h"
#include "game/core/managers.h"
#include "game/final/boss/attacks/aim.h"
#include "game/stage/follow/chase_pattern.h"

DESCRIBE(FinalWarriorTraitorAttack, EnemySprites, Follow, WarriorWeaponRotater, WarriorWeapon, WarriorMuzzle,
         WarriorWeaponSprites, WarriorBullet, warriorWatchSpeed, BulletSound, WarpSound)

Routine FinalWarriorTraitorAttack::WarriorAttack() {
    sound().PlaySound(WarpSound);
    tween::fade(EnemySprites, 1, 1);
    co_await seconds(1);

    const float speed = std::exchange(Follow->speed, 0.f);
    Routine wind_up = traitor_moves::WindUp({WarriorWeaponRotater, WarriorWeapon, WarriorWeaponSprites});
    co_await wind_up;

    vec2 diff(0);
    for (const float swing : {-180.f, 180.f, -180.f}) {
        if (StageManager::Member()) diff = summoned::from_member(*this);
        WarriorWeaponRotater->set_angle(summoned::aim_angle(diff));
        tween::turn_by(WarriorWeapon, swing, 0.5f).ease(Ease::Linear);
        tween::move(*this, position() + vec3(summoned::toward(diff) * 7.5f, 0), 0.5f);
        Routine fan = traitor_moves::Fan({WarriorWeapon, WarriorMuzzle, WarriorBullet, BulletSound});
        co_await fan;
    }

    Follow->speed = speed;
    tween::fade(WarriorWeaponSprites, 0, 1);
    co_await seconds(1);
    WarriorWeapon->turn(180);
    tween::fade(EnemySprites, 0, 1);
    co_await seconds(1);
    destroy();
}
