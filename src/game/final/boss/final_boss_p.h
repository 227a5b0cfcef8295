#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

class AfterImageEmitter;
class Enemy;
class FinalBossPAnimationEvents;
class Shooter;

/// The last boss's first phase: a knight with a laser sword that glides from side to side between six attacks, and
/// every few of them raises a shield and sweeps the arena with a blast.
class FinalBossP : public Component {
public:
    Event ClearEvent;
    Ref<Text> HealthText, MiniHealthText, ProgressText;
    Ref<Image> HealthBar;
    Ref<FinalBossPAnimationEvents> Animator;
    Ref<Enemy> HitPoint;
    Ref<Collider> HitCollider;
    Ref<AfterImageEmitter> AfterImage;

    /// The glide to a local x.
    Routine Move(float x, float duration);

private:
    void on_start() override { start(Fighting()); }
    void on_frame() override;
    Routine Fighting();
    bool Busy() const;
    bool AtLeast(float percent) const;

    int SpecialAttackCount = 0, PatternUse = 0, FixedStartPattern = 3;
};

/// The first phase's figure: the attacks that the fight loop triggers, and the handlers that its clips call.
class FinalBossPAnimationEvents : public Component {
public:
    Ref<engine::Animator> Animator;
    Sound BulletSound, WarpSound, DashSound, StompSound, ImpactSound, ExplosionSound, MagicSound, GlassSound;
    /// Busy: set by every attack, cleared only by `EndAttack`.
    bool OnPatternUse = false;
    List<Ref<Tweener>> StartMaps;
    Ref<Object> Body;
    Template<Object> SmashBullets;
    List<Ref<Sprite>> BombWarning;
    Template<Object> BombWarningEffect, BombLazer;
    List<Ref<Sprite>> RotatingHands;
    Template<Object> RotatingBullet;
    Ref<Object> BumpCenter;
    Template<Object> BumpBullets;
    Template<Object> ShieldObject;
    Maybe<Object> ShieldSpawned;
    Ref<Object> ShieldTarget;
    Template<Object> ShieldEffect, ShieldBreakEffect;
    Sound ShieldBreakSound;
    Ref<Object> LazerSword;

    void StartFight();
    void SmashAttack();
    void BombReady();
    void RotatingAttack();
    void BumpAttack();
    void ShieldSpawn();
    void BlastingAttack();

    void StartEvent();
    void ShakeBody(int count);
    void ResetBody();
    void SmashEvent();
    Routine BombWarninging();
    void BombAttack();
    void BombEvent();
    Routine RotatingEvent();
    void BumpAttackEvent() { start(Bumping()); }
    void ShieldEvent();
    void BlastReady();
    void BlastEffect();
    void BlastAttack() { start(Blasting()); }
    void EndAttack();

private:
    void on_create() override;
    void Trigger(const char* state);
    Routine Bumping();
    Routine Blasting();
};

/// The smash's volley: its turrets come on in turn, left and right, and fire until it goes.
class PoseidonSmashBullets : public Component {
public:
    List<Ref<Shooter>> LeftBullets, RightBullets;
    Sound BulletSound;

private:
    void on_start() override;
    Routine Arming();
    Routine Sounding();
};
