#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class Enemy;
class ChasePattern;
class AfterImageEmitter;

/// What the three traitors of the last chapter share as puppets: a health display, a fade in and out, one attack of
/// their own and a rampage of turning volleys. The fights bring them in, give the order, and fade them out again.
class TraitorPuppet : public Component {
public:
    Ref<Enemy> enemy;
    Ref<Body> rb;
    Ref<Text> healthText;
    Ref<Sprite> healthBar;
    Ref<ChasePattern> Follow;
    Sound BulletSound;
    float FadeTime = 0.5f;
    List<Sound> FadeSound;
    Maybe<AfterImageEmitter> AfterImage;
    Template<Object> RampageBullet;
    List<Ref<Object>> BulletTransform;
    float Delay = 2;
    List<Ref<Sprite>> SingleRampageEnable, SingleRampageDisable;
    int RampageTime = 5;
    /// Whom the warrior and the paladin aim at: the member in play, when `TargetIsPlayer`.
    Maybe<Transform> Target;
    bool TargetIsPlayer = false;

    void Fade(bool FadeIn) { start(Fading(FadeIn)); }
    /// The rampage; it is not the stoppable attack.
    void BulletAttack();
    void StopAttack() { CurrentPattern.stop(); }
    /// The one attack of its own, started as the stoppable routine.
    void SignatureAttack();

    /// The angle of a rampage volley.
    static float VolleyAngle(int volley) { return 24.f * float(volley); }

protected:
    void on_frame() override;
    virtual Routine Signature() = 0;
    /// Aims from the body at the target: its direction, and the angle that points at the target.
    vec2 AimAway(vec2 previous) const;
    Routine DashToward(vec2 away, float distance);

    RoutineHandle CurrentPattern;

private:
    Routine Fading(bool FadeIn);
    Routine SingleRamapaging();
};

/// The warrior: three great swings of a hammer, each a lunge and a spray of shards.
class FinalWarriorTraitor : public TraitorPuppet {
public:
    FinalWarriorTraitor() {
        TargetIsPlayer = true;
        DashDistance = 7.5f;
    }
    float DashDistance;
    Ref<Object> WarriorWeaponRotater, WarriorWeapon, WarriorMuzzle;
    List<Ref<Sprite>> WarriorWeaponSprites;
    Template<Object> WarriorBullet;
    float warriorWatchSpeed = 0;

    void HammerAttack() { SignatureAttack(); }
    /// How long the attack lasts.
    static constexpr float length = 7.5f;

private:
    Routine Signature() override;
};

/// The wizard: a blast that swells between two hands, and bursts when they clap.
class FinalWizardTraitor : public TraitorPuppet {
public:
    Sound ExplosionSound;
    Ref<Object> WizardLeftHand, WizardRightHand;
    List<Ref<Sprite>> WizardLeftRightWeaponSprites;
    Ref<Object> WizardExplosionMaker;
    Template<Object> WizardExplosion, WizardExplosionBullet;

    void ExplosionAttack() { SignatureAttack(); }
    static constexpr float length = 5;

private:
    Routine Signature() override;
};

/// The paladin: a lance drawn back, a long dash, and a stream of stings from where the dash began.
class FinalPaladinTraitor : public TraitorPuppet {
public:
    FinalPaladinTraitor() {
        TargetIsPlayer = true;
        DashDistance = 25;
    }
    float DashDistance;
    Sound DashSound;
    Ref<Object> PaladinWeaponCenter, PaladinWeapon, PaladinMuzzle;
    Template<Object> PaladinBullet;
    List<Ref<Sprite>> PaladinWeaponSprites;

    void StingAttack() { SignatureAttack(); }
    static constexpr float length = 7;

private:
    Routine Signature() override;
};
