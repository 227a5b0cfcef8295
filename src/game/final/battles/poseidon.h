#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/physics/layers.h"
#include "game/prelude.h"

class Friend;
class Enemy;
class ChasingTarget;

/// Poseidon on the party's side in the team fight: a large ally with five attacks. The fight picks them; his clips
/// call the events below at the right frames, and `EndAttack` at their end.
class Poseidon : public Component {
public:
    Ref<Friend> friend_;
    Ref<Object> Bubble;
    Ref<Text> healthText;
    Ref<Sprite> healthBar;
    int maxHealth = 0;
    Ref<engine::Animator> Animator;
    Sound BulletSound, WarpSound, DashSound, StompSound, ExplosionSound, MagicSound, GlassSound;
    bool OnPatternUse = false;
    Color visualOptionColor;
    bool Vis = false;
    LayerMask targetMask;
    float TargetDetectRange = 30;
    Maybe<Enemy> TargetEnemy;
    Template<Object> ShieldBreakEffect;
    Sound ShieldBreakSound;
    Template<Object> ShieldObject;
    Maybe<Object> ShieldSpawned;
    Ref<Object> ShieldTarget;
    Template<Object> ShieldEffect;
    Template<Object> SpawnEffect;
    List<Template<Object>> SquidObjects;
    List<Ref<Object>> RotatingHands;
    Template<Object> RotatingBullet;
    Template<Object> SmashBullets;
    vec2 initPos{0};
    Ref<Object> LazerSword;
    Maybe<Collider> LazerCollider;
    Maybe<ChasingTarget> LazerTarget;

    void SmashAttack() { Begin("SmashingAttack"); }
    void LazerAttack() { Begin("LazerAttack"); }
    void SquidSpawn() { Begin("Spawning"); }
    void RotatingAttack() { Begin("RotatingAttack"); }
    void ShieldSpawn();
    bool DetectEnemy();
    bool HaveShield() const;

    void SmashEvent();
    void LazerReady();
    void LazerEffect();
    void LazerEvent() { start(LazerAttacking()); }
    void SquidEvent() { start(SquidSpawning()); }
    void RotatingEvent() { start(RotatingShooting()); }
    void ShieldEvent();
    void ShakeBody(int Count);
    void ResetBody() { set_local_position({0, 0, 0}); }
    void EndAttack();

    /// The health as the bar reads it: blocks of ten begun, and how full the last one is (0 to 1).
    static std::pair<int, float> Blocks(int health, int max_health);

private:
    void on_create() override;
    void on_frame() override;
    void Begin(const std::string& state);
    Routine LazerAttacking();
    Routine SquidSpawning();
    Routine RotatingShooting();
};
