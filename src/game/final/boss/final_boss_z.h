#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}
class AfterImageEmitter;
class Chain;
class Enemy;
class FinalBossZAnimationEvents;
class Projectile;
class Shooter;
class Tentacle;

/// The last boss's last form: a cloaked swordsman who warps round the hero between six attacks. While it runs, the
/// party's ultimate deals an eighth of its damage.
class FinalBossZ : public Component {
public:
    Event ClearEvent;
    Ref<Text> HealthText, MiniHealthText, ProgressText;
    Ref<Image> HealthBar;
    Ref<FinalBossZAnimationEvents> Animator;
    Ref<Enemy> HitPoint;
    Ref<Collider> HitCollider;
    Ref<AfterImageEmitter> AfterImage;

    /// The attack of each turn of the cycle, by the names of its triggers.
    static constexpr int cycle = 6;

private:
    void on_create() override;
    void on_start() override { start(Fighting()); }
    void on_frame() override;
    Routine Fighting();
    void Attack(int pattern);
    void Slide(float x, float time);

    int PatternUse = 0;
    bool Left = false;
    float MoveTime = 0.5f, MoveDistance = 30;
};

/// The cloak's six tentacles: the first three lean by one angle, the others by another, and each lags behind.
class CloakController : public Component {
public:
    List<Ref<Tentacle>> CloackTentacles;
    List<Ref<Sprite>> CloakSprites;
    float Rotation = 0, AddLeftAngle = 0, AddRightAngle = 0, Smooth = 6;

    void OnCloak(float duration);
    void OffCloack(float duration);

private:
    void on_frame() override;
};

/// The last form's figure: the warps, its turning to face the hero, its waking and all its attacks.
class FinalBossZAnimationEvents : public Component {
public:
    Ref<Text> MiniHealthText;
    List<Ref<Sprite>> BodySprites;
    Ref<Collider> HitCollider;
    Ref<engine::Animator> Animator;
    Ref<CloakController> Cloack;
    Sound ScreamSound, LaughSound, DashSound, WarpSound, ImpactSound, ExplosionSound, SparkSound, ThunderSound,
        MagicSound;
    bool OnPatternUse = false;
    /// Animated: keeping upright, turning to the hero, and following it.
    bool StandStill = false;
    float WatchSpeed = 0, FollowSpeed = 0;
    Template<Object> ExplosionParticle;
    Color ThunderColor;
    List<Ref<Chain>> Chains;
    List<Ref<Object>> EnemiesLaugh, EnemiesAttacked;
    Sound IntroMusic;
    Ref<Object> CloackCenter;
    List<Ref<Object>> StartMaps, MapExplosions;
    List<Ref<Object>> DashWarning;
    Template<Object> DashWarningEffect, DashLazer;
    Ref<Object> SwordParent;
    Template<Object> ThunderWarning, BombExplosion;
    MaybeTemplate<Object> ThunderLazer;
    Sound GlassSound, StompSound, BulletSound;
    List<Ref<Projectile>> Sparks;
    Ref<Object> SparkCenter, ElectricSword;
    Ref<Shooter> BallStarter;
    Ref<Object> ElectricStart;
    Template<Object> ElectricBallFast, ElectricBallSlow;
    Maybe<Object> EyeParticle;

    void StartFight();
    void WarpStart(float duration);
    void WarpEnd(float duration);
    void EndAttack();
    void IntroStartEvent();
    void IntroThunderEvent();
    void IntroSparkingEvent(float duration) { start(SparkingSound(duration)); }
    void IntroScreamingEvent();
    void IntroCameraTickleEvent(int index);
    void IntroRoundEvent();
    void IntroEndEvent();
    Routine SparkingSound(float duration);
    void PlaySparkSound(float duration) { start(SparkingSound(duration)); }

    void DashAttack();
    void QuickThunderAttack();
    void LeftElectricBallAttack();
    void RightElectricBallAttack();
    void TrialAttack();
    void ThunderAttack();
    void BombReady();
    void RandomElectricBallAttack();

    void DashEffect();
    void ShakeSword(int count);
    void ResetSword();
    void DashEvent() { start(Dashinging()); }
    void ThunderReady();
    void ThunderEvent() { start(Thudering()); }
    void ThunderEffect();
    void BombAttack();
    void BombEvent();
    void BombEnd();

private:
    void on_frame() override;
    void on_start() override;
    void Trigger(const char* state);
    void TargetSpeeds(float speed);
    Routine DashWarninging();
    Routine Dashinging();
    Routine MapDestruction();
    Routine Thudering();
    Routine LeftElectricBallAttacking();
    Routine RightElectricBallAttacking();
    Routine Trialing();

    vec3 mini_scale_{1};
};

/// A strike marker of the quick thunder: it thins away, and the bolt falls along it.
class PoseidonThunder : public Component {
public:
    Ref<Sprite> Warning;
    Template<Object> Thunder;
    float Delay = 1;
    Sound SparkSound, ImpactSound, ThunderSound;

private:
    void on_start() override { start(Thundering()); }
    Routine Thundering();
};
