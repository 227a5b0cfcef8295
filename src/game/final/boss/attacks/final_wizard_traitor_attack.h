#pragma once

#include "engine/audio/sound.h"
#include "game/final/boss/attacks/summoned_traitor.h"
#include "game/prelude.h"

class ChasePattern;

/// The wizard traitor, called back by the final boss: an orb swells between its two gloves, which clap it into a
/// blast round the place where the member stood.
class FinalWizardTraitorAttack : public SummonedTraitor {
public:
    Maybe<ChasePattern> Follow;
    Ref<Transform> WizardLeftHand, WizardRightHand;
    List<Ref<Sprite>> WizardLeftRightWeaponSprites;
    Ref<Object> WizardExplosionMaker;
    Template<Object> WizardExplosion, WizardExplosionBullet;
    Sound ExplosionSound;

private:
    void on_start() override { start(WizardAttack()); }
    Routine WizardAttack();
};
