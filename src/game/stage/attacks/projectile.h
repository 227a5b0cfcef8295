#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// A bullet of either side: it waits, flies along its right direction, and hits by the tag of what it touches.
class Projectile : public Component {
public:
    bool isPlayerProjectile = false;
    /// Only a `Melee` one does without a body.
    Maybe<Body> rb;
    Ref<Collider> col;
    List<Ref<Trail>> tr;
    List<Ref<Particles>> ps;

    float delay = 0;
    vec2 delayRandom{0};
    float randomAdditionalForce = 0, launchForce = 0;
    /// Seconds of flight.
    float Time = 0;
    int extraPower = 0;
    /// What it does to an ally.
    int shieldBreakPower = 1;

    bool penetrateWall = false, penetrateEnemy = false, penetratePlayer = false;
    /// Sticks in what it hits.
    bool attachedToSomething = false;
    /// The spawns come when the flight ends, instead of on a hit.
    bool spawnOnTimeOver = false;
    List<Template<Object>> hitSpawn;
    bool canDeleteEnemyBullet = false, cantDeleteBullet = false;
    float collisionStartTime = 0, disappearTime = 0.25f;
    /// A standing hazard: never launched, and never used up.
    bool Melee = false;
    bool fixedDamage = false;
    float BoxAttackPower = 1;
    Sound bulletSound;
    bool dontHideOnDelay = false;
    bool canDestroyShield = false, canDestroyTreasure = false;

    /// Waiting for the launch, or spent.
    bool Used = true;
    /// The power that it hits for, settled on creation.
    int ObscuredExtraPower = 0;

    void DeleteBullet();
    void ForceDeleteBullet();

private:
    void on_create() override;
    void on_enable() override;
    void on_frame() override;
    void on_trigger_enter(Collider& other) override;

    Routine Flight();
    void HitBox(Collider& other);
    void HitEnemy(Collider& other);
    void HitPlayer(Collider& other);
    void HitFriend(Collider& other);
    void EnemyProjectileAfterHit(Collider& other);
    void PlayerProjectileAfterHit(Collider& other);
    void Spend(Collider& other);
    void Spawn() const;

    vec2 originalScale{1}, facedVelocity{0};
};
