/*
 * Sequences the paladin's moves: warp in, wind up the lance, dash with a thrust, then two runs of
 * stings. The member's direction is taken once, before the wind-up, and serves both the aim and
 * the dash, so a member who moves meanwhile isn't followed.
 */
#include "game/final/boss/attacks/final_paladin_traitor_attack.h"

#include "engine/render/sprite.h"
#include "game/bosses/traitors/traitor_moves.h"
#include "game/core/managers.h"
#include "game/stage/follow/chase_pattern.h"

DESCRIBE_DERIVED(FinalPaladinTraitorAttack, SummonedTraitor, Follow, PaladinWeaponCenter, PaladinWeapon, PaladinMuzzle,
                 PaladinBullet, PaladinWeaponSprites, DashSound)

Routine FinalPaladinTraitorAttack::PaladinAttack() {
    Routine warp_in = WarpIn();
    co_await warp_in;

    Follow->speed = 0;
    const vec2 diff = traitor_moves::from_member(*this);
    const traitor_moves::PaladinLance lance{PaladinWeaponCenter, PaladinWeapon, PaladinWeaponSprites};
    Routine wind_up = traitor_moves::LanceWindUp(lance, traitor_moves::aim_angle(diff));
    co_await wind_up;

    tween::move(*this, position() + vec3(traitor_moves::toward(diff) * 25.f, 0), 0.5f);
    traitor_moves::LanceThrust(lance, DashSound);
    // Both runs of stings use the muzzle's place and heading from this moment, whatever the dash
    // does to them afterwards.
    const vec3 from = PaladinMuzzle->position();
    const float heading = PaladinWeaponCenter->angle();
    Routine stings = traitor_moves::Stings({PaladinBullet, from, heading, 5});
    co_await stings;
    // FadeAway() would destroy the object after a second and could cut the second run short, so
    // just the sprites fade here.
    tween::fade(EnemySprites, 0, 1);
    Follow->speed = -0.5f;
    tween::fade(PaladinWeaponSprites, 0, 0.5f);
    Routine stings_again = traitor_moves::Stings({PaladinBullet, from, heading, 30});
    co_await stings_again;

    PaladinWeapon->set_local_x(0);
    co_await seconds(1);
    destroy();
}
