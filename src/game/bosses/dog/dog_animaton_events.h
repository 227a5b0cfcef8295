#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

/// What a head of the three-headed dog is doing. `Idle` means its attack is over and it may be given the next.
enum class DogState { Ready, Appear, Roaring, Idle, Bite, DownLazer, UpLazer, CenterLazer, Spark, Slam, Beams };

/// One head of the three-headed dog. It plays its clips by name and does what their key frames ask: bites, lasers,
/// slams, beams, spikes and roars, with their shakes and sounds. The phases choose; the head only acts.
class DogAnimatonEvents : public Component {
public:
    DogState CurrentState = DogState::Ready;
    Ref<Animator> DogAnimator;
    /// Turned for the lasers, shaken by the spikes.
    Ref<Transform> Head;
    /// The upper face and the jaw, which part when it roars and talks.
    Ref<Transform> Face, Jaw;
    Maybe<Particles> BackGroundBubble;
    List<Ref<Object>> Spikes;
    Template<Object> SpikeParticle;
    Sound GrowlSound, StompSound, BulletSound, ImpactSound, RoarSound, ExplosionSound, PopSound;
    Template<Object> RoarEffect, BiteEffect;
    Ref<Transform> RoarPoint, BitePoint, SparkPoint;
    /// The right head of the second phase: it alone moves the ground and shakes the camera when it roars.
    bool isRightDog = false;
    /// A head of the second phase, whose blows shake less.
    bool isPhase2Dog = false;
    float effectScale = 0.75f;
    /// The spark is a clip that no phase plays.
    MaybeTemplate<Object> SparkEffect, SparkBullets;
    List<Ref<Transform>> Celings, Floors;
    Ref<Transform> SlamPoint;
    Template<Object> SlamParticle;
    float beamStaryDelay = 0;
    /// Its first child is the beam's body.
    Maybe<Transform> Beam;
    /// The aim line shown before each beam.
    Maybe<Transform> ShootPoint;

    void Appear();
    void Roaring();
    void Bite();
    void UpLazer();
    void DownLazer();
    void CenterLazer();
    void Spark();
    void Slam();
    void Beams();
    void EndAttack();
    void Hurt();
    void Sleep();
    void SleepAlter();
    void AwakeFromSleep();
    void BackAttack();
    void Scream(float time);
    void End(int pose, float time);
    void Pain();

    void AppearEvent();
    void RoaringEvent();
    void BiteReadyEvent();
    void BiteEvent();
    void LazerReadyEvent();
    void LazerEvent();
    void BeforeSparkEvent();
    void SparkEvent();
    void SlamEvent();
    void BeamsEvent();

    void ShakeHead(float Strength, int Time);
    void Talk(float Strength, float Time, int Loop);
    void SpikePop();
    void SpikeDestroy();
    void DieShake();
    void LastSlam();

    void BubbleBlowX(float power);
    void BubbleBlowY(float power);

    static constexpr vec3 face_rest{1.39f, 0.38f, 0}, jaw_rest{1.32f, -0.365f, 0};

private:
    void on_create() override;
    void Play(DogState state, const std::string& clip, float fade);
    void ResetFace();
    void ResetJaw();
    /// Ceilings and floors trade places.
    void GroundChange(float time);
    void SlamBurst();

    Routine SparkSound();
    Routine ShootBeams();
    Routine ConstantGroundChange();
    Routine SpikePoping();
    Routine SpikeDestorying();
    Routine SpikeShake(int spike, bool on);
};
