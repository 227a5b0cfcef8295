#pragma once

#include "engine/audio/sound.h"
#include "game/stage/hit_squash.h"

/// The body of a summoned ally. Its health counts blows, not damage.
class Friend : public HitSquash {
public:
    /// The `stayTime` of one that stays until it is killed.
    static constexpr float no_time_limit = -1;

    Friend() { changeScaleWhenHit = 0.5f; }

    bool isInvincible = false;
    int maxHealth = 0, health = 0;
    float stayTime = 0;
    /// The x scale of a full health bar.
    float barSize = 2;
    bool canBeHealed = true;
    bool doesntTakeHitByEnemyBody = false;
    bool dead = false;
    bool canBlockEnemyBullet = true;
    bool fixedDamage = false;
    int collisonDamage = 0;
    /// Marks a large ally, on which healing shows twice as large.
    bool playHitSound = false;
    Sound friendHit, friendDie;
    Maybe<Sprite> HealthBar;
    MaybeTemplate<Object> effectToInstantiate;
    float startMaxHealth = 0;
    bool dontDoAnythingWhenDie = false;

    void TakeDamage(int dmg);
    void Heal();

private:
    void on_start() override;
    void on_frame() override;
    void on_trigger_enter(Collider& other) override;
    Routine Die();
    void Dead();
};
