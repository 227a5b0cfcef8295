#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}
class ChasePattern;

/// The wizard traitor, called back by the final boss: an orb swells between its two gloves, which clap it into a
/// blast round the place where the member stood.
class FinalWizardTraitorAttack : public Component {
public:
    List<Ref<Sprite>> EnemySprites;
    Maybe<ChasePattern> Follow;
    Ref<Transform> WizardLeftHand, WizardRightHand;
    List<Ref<Sprite>> WizardLeftRightWeaponSprites;
    Ref<Object> WizardExplosionMaker;
    Template<Object> WizardExplosion, WizardExplosionBullet;
    Sound ExplosionSound, WarpSound;

private:
    void on_start() override { start(WizardAttack()); }
    Routine WizardAttack();
};
