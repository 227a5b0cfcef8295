/*
 * Drives three traitors that share fading, aiming, a dash and a rampage, while each supplies its
 * own Signature routine. on_frame keeps Target current, AimAway turns it into a direction, and
 * DashToward moves the body along it. A signature attack is kept in CurrentPattern so that
 * StopAttack can end it; fades and rampages are started without a handle and run to their end.
 * Attacks and fades both write Follow's speed and the body's velocity, so their order matters.
 */
#include "game/final/puppets/traitor_puppets.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/bosses/traitors/traitor_moves.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/effects/after_image_emitter.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/follow/chase_pattern.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(TraitorPuppet, enemy, rb, healthText, healthBar, Follow, BulletSound, FadeTime, FadeSound, AfterImage,
         RampageBullet, BulletTransform, Delay, SingleRampageEnable, SingleRampageDisable, RampageTime, Fade,
         BulletAttack, StopAttack, Target, TargetIsPlayer)
DESCRIBE_DERIVED(FinalWarriorTraitor, TraitorPuppet, DashDistance, WarriorWeaponRotater, WarriorWeapon, WarriorMuzzle,
                 WarriorWeaponSprites, WarriorBullet, warriorWatchSpeed, HammerAttack)
DESCRIBE_DERIVED(FinalWizardTraitor, TraitorPuppet, ExplosionSound, WizardLeftHand, WizardRightHand,
                 WizardLeftRightWeaponSprites, WizardExplosionMaker, WizardExplosion, WizardExplosionBullet,
                 ExplosionAttack)
DESCRIBE_DERIVED(FinalPaladinTraitor, TraitorPuppet, DashDistance, DashSound, PaladinWeaponCenter, PaladinWeapon,
                 PaladinMuzzle, PaladinBullet, PaladinWeaponSprites, StingAttack)

namespace {

SoundManager& sounds() {
    return *SoundManager::instance;
}

} // namespace

void TraitorPuppet::on_frame() {
    if (TargetIsPlayer)
        if (const Ref<Player> hero = StageManager::Member()) Target = hero->object();
    enemy->SetHealthBar(healthBar, healthText, {2.5f, 0.1f});
}

void TraitorPuppet::BulletAttack() {
    if (active()) start(SingleRamapaging());
}

void TraitorPuppet::SignatureAttack() {
    if (active()) CurrentPattern = start(Signature());
}

Routine TraitorPuppet::Fading(bool FadeIn) {
    const float alpha = FadeIn ? 1.f : 0.f;
    if (!FadeIn) {
        // Fading out stops the body first, yet the collider changes only after the fade. Fading in
        // likewise turns the collider on, and lets Follow move again, once the sprites are fully
        // shown.
        Follow->speed = 0;
        rb->velocity = vec2(0);
    }
    for (const auto& sprite : enemy->sr)
        if (sprite) tween::fade(sprite, alpha, FadeTime);
    tween::fade(healthBar, alpha, FadeTime);
    tween::fade(healthText, alpha, FadeTime);
    if (AfterImage) AfterImage->Emitting = true;
    for (const Sound& sound : FadeSound) sounds().PlaySound(sound);
    co_await seconds(FadeTime);

    if (AfterImage) AfterImage->Emitting = false;
    enemy->get<Collider>()->set_enabled(FadeIn);
    if (FadeIn) Follow->speed = -1;
}

Routine TraitorPuppet::SingleRamapaging() {
    tween::fade(SingleRampageEnable, 1, 1);
    tween::fade(SingleRampageDisable, 0, 1);
    rb->halt();
    enemy->get<Collider>()->set_enabled(true);
    co_await seconds(Delay);

    // Four volleys a second: a RampageTime of 5 gives 20 volleys over 5 s. The count is raised in
    // the body, so frames spent waiting for a member use up no volley.
    for (int volley = 0; volley < RampageTime * 4;) {
        if (!StageManager::Member()) {
            co_await next_frame();
            continue;
        }
        // At zero health no bullets leave, but the sound and the count go on to the end.
        if (enemy->obscuredHealth > 0)
            for (const Ref<Object>& muzzle : BulletTransform)
                clone(RampageBullet, muzzle->position(), muzzle->angle() + VolleyAngle(volley));
        sounds().PlaySoundHalf(BulletSound);
        ++volley;
        co_await seconds(0.25f);
    }
    tween::fade(SingleRampageEnable, 0, 1);
    tween::fade(SingleRampageDisable, 1, 1);
}

vec2 TraitorPuppet::AimAway(vec2 previous) const {
    // The vector points from the target to the body, so callers add 180 degrees to face the target
    // and DashToward subtracts it.
    return Target ? vec2(position() - Target->position()) : previous;
}

Routine TraitorPuppet::DashToward(vec2 away, float distance) {
    // Normalizing a zero vector would give an invalid position, so without a direction there is no
    // dash.
    if (glm::length(away) < 0.00001f) co_return;
    // The distance is fixed and can carry the body past its target: from x 10 with the target at x
    // 4, a dash of 7.5 ends at x 2.5. Awaiting this routine only starts the half-second move, so
    // the caller's next step overlaps it.
    tween::move(*this, position() - vec3(glm::normalize(away) * distance, 0), 0.5f);
    co_return;
}

Routine FinalWarriorTraitor::Signature() {
    const float speed = Follow->speed;
    rb->halt();
    Follow->speed = 0;
    WarriorWeaponRotater->set_angle(0);
    WarriorWeapon->set_scale(3);
    tween::scale(WarriorWeapon, 1, 3.5f);
    tween::fade(WarriorWeaponSprites, 1, 3.5f);
    co_await seconds(3.5f);

    vec2 away(0);
    for (const float swing : {-180.f, 180.f, -180.f}) {
        // Aims afresh for each swing, and reuses the last direction if there is no target.
        away = AimAway(away);
        WarriorWeaponRotater->set_angle(angle_of(away) + 180);
        tween::turn_by(WarriorWeapon, swing, 0.5f).ease(Ease::Linear);
        co_await DashToward(away, DashDistance);
        Routine fan = traitor_moves::Fan({WarriorWeapon, WarriorMuzzle, WarriorBullet, BulletSound});
        co_await fan;
    }
    Follow->speed = speed;
    tween::fade(WarriorWeaponSprites, 0, 1);
    co_await seconds(1);
    // The swings add up to -180 degrees, and this half turn cancels them. It waits for the
    // one-second fade so that the jump is not seen.
    WarriorWeapon->set_local_angle(WarriorWeapon->local_angle() + 180);
}

Routine FinalWizardTraitor::Signature() {
    Routine blast =
        traitor_moves::Blast({WizardLeftHand, WizardRightHand, WizardLeftRightWeaponSprites, WizardExplosionMaker,
                              WizardExplosion, WizardExplosionBullet, ExplosionSound});
    co_await blast;
}

Routine FinalPaladinTraitor::Signature() {
    rb->halt();
    Follow->speed = 0;
    // Aimed once, before the wind-up: the lance and the dash keep this direction even if the
    // target moves meanwhile.
    const vec2 away = AimAway(vec2(0));
    const traitor_moves::PaladinLance lance{PaladinWeaponCenter, PaladinWeapon, PaladinWeaponSprites};
    Routine wind_up = traitor_moves::LanceWindUp(lance, angle_of(away) + 180);
    co_await wind_up;

    co_await DashToward(away, DashDistance);
    traitor_moves::LanceThrust(lance, DashSound);
    Routine trail = traitor_moves::LanceTrail(lance, PaladinMuzzle, PaladinBullet, Follow);
    co_await trail;
    co_await seconds(1);
}
