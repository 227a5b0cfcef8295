#pragma once

#include "engine/audio/sound.h"
#include "game/stage/enemies/hostile_body.h"

class Items;

/// The health of every enemy and boss, on the object tagged "Enemy". What it does is up to the components beside it.
/// `isBoss` and `Coin` are read once, on creation; from then on their `obscured` twins count.
class Enemy : public HostileBody {
public:
    bool isBoss = false, obscuredIsBoss = false;
    bool isDead = false;
    /// The maximum, which creation scales by the stage's difficulty.
    int health = 0;
    /// What is left. It may fall below 0.
    int obscuredHealth = 0;
    int Coin = 0, obscuredCoin = 0;

    Maybe<Object> cutsceneToEnable;
    MaybeTemplate<Object> effectToInstantiate;
    Sound enemyHit, enemyDie;
    List<Template<Items>> itemsToInstantiate;
    float dieShakeDuration = 0, dieShakeStrength = 0;

    bool noFallDamage = false;
    /// Its death leaves the stage uncleared.
    bool isPartOfMultipleBoss = false;
    bool halfVolumeDieSound = false;
    /// The killing blow only pays and sets `isDead`: a boss stages its own end.
    bool dontDoAnythingWhenDie = false;
    /// Otherwise it is switched off.
    bool destroyWhenDie = false;
    /// Unless 0, it dies unrewarded this long after its creation.
    float autoDieTime = 0;
    bool canDestroyShield = false;

    void TakeDamage(int damage) override;
    void TakeDamageWithoutSound(int damage) override;
    /// Shows a boss's health as a count of bars and the filling of the last. The bar is a sprite or any object.
    void SetHealthBar(Target HealthBar, Ref<Text> HealthText, vec2 BarSize) const;

    /// One that has not appeared yet is alive, and one that is destroyed is defeated.
    static bool Defeated(Ref<Enemy> enemy) { return !enemy || (enemy->appeared && enemy->obscuredHealth <= 0); }

private:
    void on_create() override;
    void on_collision(Collider& other) override;
    void on_trigger_enter(Collider& other) override;

    /// Whether this was the killing blow.
    bool Wound(int damage);
    int Reward() const;
    void Play(Sound sound) const;
    void DropItems() const;
    void Die();
    Routine AutoDie();

    bool appeared = false;
};
