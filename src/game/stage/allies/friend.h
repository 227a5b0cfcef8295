#pragma once

#include "game/prelude.h"

#include "engine/audio/sound.h"

/// The body of a summoned ally. Its health counts blows, not damage.
class Friend : public Component {
public:
    /// The `stayTime` of one that stays until it is killed.
    static constexpr float no_time_limit = -1;

    bool isInvincible = false;
    int maxHealth = 0, health = 0;
    float stayTime = 0;
    bool canBeHealed = true;
    bool doesntTakeHitByEnemyBody = false;
    bool dead = false;
    bool canBlockEnemyBullet = true;
    Sound friendHit, friendDie;
    MaybeTemplate<Object> effectToInstantiate;
    bool dontDoAnythingWhenDie = false;

    void TakeDamage(int dmg);
    void Heal();

private:
    void on_start() override;
    Routine Die();
    void Dead();
};
