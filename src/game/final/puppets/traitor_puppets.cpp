#include "game/final/puppets/traitor_puppets.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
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

    for (int volley = 0; volley < RampageTime * 4;) {
        if (!StageManager::Member()) {
            co_await next_frame();
            continue;
        }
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
    return Target ? vec2(position() - Target->position()) : previous;
}

Routine TraitorPuppet::DashToward(vec2 away, float distance) {
    if (glm::length(away) < 0.00001f) co_return;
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
        away = AimAway(away);
        WarriorWeaponRotater->set_angle(angle_of(away) + 180);
        tween::turn_by(WarriorWeapon, swing, 0.5f).ease(Ease::Linear);
        co_await DashToward(away, DashDistance);
        CameraManager::instance->ShakeCamera(0.5f, 2);
        for (int shard = 0; shard < 10; ++shard) {
            clone(WarriorBullet, WarriorMuzzle->position(), WarriorWeapon->angle() + 90);
            sounds().PlaySound(BulletSound);
            co_await seconds(0.05f);
        }
        co_await seconds(0.5f);
    }
    Follow->speed = speed;
    tween::fade(WarriorWeaponSprites, 0, 1);
    co_await seconds(1);
    WarriorWeapon->set_local_angle(WarriorWeapon->local_angle() + 180);
}

Routine FinalWizardTraitor::Signature() {
    tween::fade(WizardLeftRightWeaponSprites, 1, 0.5f);
    tween::scale(WizardExplosionMaker, 7.5f, 3.5f);
    tween::move_local_x(WizardLeftHand, -10, 3.5f);
    tween::move_local_x(WizardRightHand, 10, 3.5f);
    co_await seconds(3.5f);
    tween::move_local_x(WizardLeftHand, -20, 0.5f);
    tween::move_local_x(WizardRightHand, 20, 0.5f);
    co_await seconds(0.75f);
    tween::move_local_x(WizardLeftHand, 0, 0.35f);
    tween::move_local_x(WizardRightHand, 0, 0.35f);
    co_await seconds(0.25f);

    WizardExplosionMaker->set_scale(0);
    sounds().PlaySound(ExplosionSound);
    CameraManager::instance->ShakeCamera(1, 2);
    tween::fade(WizardLeftRightWeaponSprites, 0, 0.5f);
    clone(WizardExplosion, WizardExplosionMaker->position(), 0.f);
    clone(WizardExplosionBullet, WizardExplosionMaker->position(), 0.f);
    co_await seconds(0.5f);
    WizardLeftHand->set_local_x(-3);
    WizardRightHand->set_local_x(3);
}

Routine FinalPaladinTraitor::Signature() {
    PaladinWeapon->set_local_x(7.5f);
    PaladinWeaponCenter->set_scale(7.5f);
    tween::scale(PaladinWeaponCenter, 1, 2);
    tween::move_local_x(PaladinWeapon, -2.5f, 2);
    rb->halt();
    Follow->speed = 0;
    const vec2 away = AimAway(vec2(0));
    PaladinWeaponCenter->set_angle(angle_of(away) + 180);
    tween::fade(PaladinWeaponSprites, 1, 2);
    co_await seconds(2);

    co_await DashToward(away, DashDistance);
    tween::move_local_x(PaladinWeapon, 15, 0.5f);
    sounds().PlaySound(DashSound);
    CameraManager::instance->ShakeCamera(1.5f, 3);
    const vec3 from = PaladinMuzzle->position();
    const float aim = PaladinWeaponCenter->local_angle();
    const auto sting = [&] { clone(PaladinBullet, from + vec3(dice::whole(-3, 3), dice::whole(-3, 3), 0), aim); };
    for (int shot = 0; shot < 5; ++shot) {
        sting();
        co_await seconds(0.1f);
    }
    Follow->speed = -0.5f;
    tween::fade(PaladinWeaponSprites, 0, 0.5f);
    co_await seconds(0.5f);
    for (int shot = 0; shot < 30; ++shot) {
        sting();
        co_await seconds(0.1f);
    }
    PaladinWeapon->set_local_x(0);
    co_await seconds(1);
}
