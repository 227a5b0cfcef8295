#include "game/final/boss/attacks/final_wizard_traitor_attack.h"

#include "engine/render/sprite.h"
#include "game/core/managers.h"
#include "game/stage/follow/chase_pattern.h"

DESCRIBE(FinalWizardTraitorAttack, EnemySprites, Follow, WizardLeftHand, WizardRightHand, WizardLeftRightWeaponSprites,
         WizardExplosionMaker, WizardExplosion, WizardExplosionBullet, ExplosionSound, WarpSound)

Routine FinalWizardTraitorAttack::WizardAttack() {
    sound().PlaySound(WarpSound);
    tween::fade(EnemySprites, 1, 1);
    co_await seconds(1);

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
    sound().PlaySound(ExplosionSound);
    camera().ShakeCamera(1, 2);
    tween::fade(WizardLeftRightWeaponSprites, 0, 0.5f);
    clone(WizardExplosion, WizardExplosionMaker->position(), 0);
    clone(WizardExplosionBullet, WizardExplosionMaker->position(), 0);
    co_await seconds(0.5f);

    WizardLeftHand->set_local_x(-3);
    WizardRightHand->set_local_x(3);
    tween::fade(EnemySprites, 0, 1);
    co_await seconds(1);
    destroy();
}
