#pragma once

#include "engine/audio/sound.h"
#include "game/final/boss/attacks/summoned_traitor.h"
#include "game/prelude.h"

class ChasePattern;

/// The warrior traitor, called back by the final boss: it grows its axe and swings it three times at the member,
/// lunging and throwing a fan of blades with each swing, then fades away.
class FinalWarriorTraitorAttack : public SummonedTraitor {
public:
    Ref<ChasePattern> Follow;
    Ref<Transform> WarriorWeaponRotater, WarriorWeapon, WarriorMuzzle;
    List<Ref<Sprite>> WarriorWeaponSprites;
    Template<Object> WarriorBullet;
    float warriorWatchSpeed = 0;
    Sound BulletSound;

private:
    void on_start() override { start(WarriorAttack()); }
    Routine WarriorAttack();
};
