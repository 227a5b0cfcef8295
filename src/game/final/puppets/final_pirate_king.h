#pragma once

#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "game/prelude.h"

class Enemy;
class TweenEvent;
class ParticleStabilizer;

/// The giant king of the last chapter, worked by the fights like a puppet: it knows its moves, and waits to be told.
/// It never moves itself: it eases toward (`Xpos`, `Ypos`), and its moves change that point and the pace.
class FinalPirateKing : public Component {
public:
    /// Set while a move runs; the fights wait for it before they give the next.
    bool OnPatternUse = false;
    bool OnHide = true;
    Ref<Enemy> enemy;
    List<Ref<Text>> healthTexts;
    List<Ref<Sprite>> healthBars;
    float chaseSpeed = 2;
    float Xpos = 0, Ypos = 100;
    Sound ImpactSound;
    Ref<Collider> headCollider;
    Template<Object> AngryExplosion;
    Ref<Object> Smile;
    Template<Object> AppearParticle;
    bool Angry = false;
    Ref<Object> AngryEyeBrow;
    List<Ref<Sprite>> Traitors;
    Picture TraitorAngry;
    List<Ref<Sprite>> LeftHands, RightHands;
    List<Ref<TweenEvent>> GroundsToTween;
    List<Ref<Object>> ChoppingMuzzles;
    Template<Object> ChoppingBullet;
    bool FixMeteorHandX = true;
    List<Ref<Object>> Warnings;
    List<Ref<Object>> Debris;
    Maybe<Object> Sword;
    Maybe<ParticleStabilizer> Bubble;
    Ref<Sprite> Face;
    Picture NormalFace, HorrorFace;
    Ref<Object> EyeBall;
    float MeteorDelay = 3;
    Ref<Object> Head;
    Template<Object> HeadBullet;
    Sound BulletSound;
    Ref<Object> Eyelid;
    Ref<Object> SleepTraitor, IdleTraitor;
    Template<Object> UnderWaterBullet;

    void Appear();
    void Disapper();
    void MeteorChoppingAttack(bool FaceRight);
    void HeadAttack();
    void UnderWaterAttack();
    void Sleep(float Time);
    void GotAngry();
    void EndAttack() { OnPatternUse = false; }

    /// The head fan's angle of a bullet: counter-clockwise on the right half (x 0 counts as right), else clockwise.
    static float FanAngle(int bullet, float x) { return float(bullet) * (x >= 0 ? 60.f : -60.f); }
    /// How many sweeps the underwater attack makes.
    static int SweepRounds(bool angry) { return angry ? 3 : 1; }

private:
    void on_create() override { OnHide = true; }
    void on_frame() override;
    void Splash();
    void Blinks();
    Routine Appearing();
    Routine Disappearing();
    Routine MeteorChoppingAttacking(bool FaceRight);
    Routine HeadAttacking();
    Routine UnderwaterAttacking();
    Routine Sleeping(float Time);
    Routine GotAngrying();
    Routine Blinking();
    Routine Drop();
    /// Goes under with a smile: down a little, and a quarter second later out of reach far below.
    Routine Dive();
};
