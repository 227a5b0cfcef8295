#include "game/final/boss/attacks/final_wizard_traitor_attack.h"

#include "engine/render/sprite.h"
#include "game/bosses/traitors/traitor_moves.h"
#include "game/core/managers.h"
#include "game/stage/follow/chase_pattern.h"

DESCRIBE(FinalWizardTraitorAttack, EnemySprites, Follow, WizardLeftHand, WizardRightHand, WizardLeftRightWeaponSprites,
         WizardExplosionMaker, WizardExplosion, WizardExplosionBullet, ExplosionSound, WarpSound)

Routine FinalWizardTraitorAttack::WizardAttack() {
    sound().PlaySound(WarpSound);
    tween::fade(EnemySprites, 1, 1);
    co_await seconds(1);

    Routine blast =
        traitor_moves::Blast({WizardLeftHand, WizardRightHand, WizardLeftRightWeaponSprites, WizardExplosionMaker,
                              WizardExplosion, WizardExplosionBullet, ExplosionSound});
    co_await blast;
    tween::fade(EnemySprites, 0, 1);
    co_await seconds(1);
    destroy();
}
