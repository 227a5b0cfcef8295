/*
 * Passes its hands, sprites and templates to traitor_moves::Blast() and orders the steps around
 * it: warp in, blast, fade out.
 */
#include "game/final/boss/attacks/final_wizard_traitor_attack.h"

#include "engine/render/sprite.h"
#include "game/bosses/traitors/traitor_moves.h"
#include "game/core/managers.h"
#include "game/stage/follow/chase_pattern.h"

DESCRIBE_DERIVED(FinalWizardTraitorAttack, SummonedTraitor, Follow, WizardLeftHand, WizardRightHand,
                 WizardLeftRightWeaponSprites, WizardExplosionMaker, WizardExplosion, WizardExplosionBullet,
                 ExplosionSound)

Routine FinalWizardTraitorAttack::WizardAttack() {
    Routine warp_in = WarpIn();
    co_await warp_in;

    Routine blast =
        traitor_moves::Blast({WizardLeftHand, WizardRightHand, WizardLeftRightWeaponSprites, WizardExplosionMaker,
                              WizardExplosion, WizardExplosionBullet, ExplosionSound});
    co_await blast;
    // FadeAway() ends by destroying the object, so the blast must have been awaited to its end
    // first.
    Routine fade_away = FadeAway();
    co_await fade_away;
}
