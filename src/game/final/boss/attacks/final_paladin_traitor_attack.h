#pragma once

#include "engine/audio/sound.h"
#include "game/final/boss/attacks/summoned_traitor.h"
#include "game/prelude.h"

class ChasePattern;

/// The paladin traitor, called back by the final boss: its lance draws in and points at the member, then it dashes
/// along it and leaves a long stream of stings behind.
class FinalPaladinTraitorAttack : public SummonedTraitor {
public:
    Ref<ChasePattern> Follow;
    Ref<Transform> PaladinWeaponCenter, PaladinWeapon, PaladinMuzzle;
    Template<Object> PaladinBullet;
    List<Ref<Sprite>> PaladinWeaponSprites;
    Sound DashSound;

private:
    void on_start() override { start(PaladinAttack()); }
    Routine PaladinAttack();
};
