#pragma once

#include "engine/audio/sound.h"
#include "game/stage/hit_squash.h"

/// A crate that breaks open into pickups.
class Box : public HitSquash {
public:
    bool isDead = false;
    int Health = 0;
    Template<Object> effectToInstantiate;
    Sound enemyHit, enemyDie;
    List<Template<Object>> itemsToInstantiate;
    /// Its drops fly farther.
    bool superBounce = false;
    bool DontTakeHitByEnemyAttack = false;
    /// Stops even the enemy bullets that pierce.
    bool AbsorbEnemyAttack = false;
    bool halfVolume = false;

    void TakeDamage(int damage, bool isEnemyAttack);
    void TakeDamageWithoutSound(int damage) { Withstands(damage); }

private:
    /// Takes the blow, and says whether that was short of breaking it.
    bool Withstands(int damage);
    void Break();
    void Play(const Sound& sound) const;
};
