#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class Box;
class Enemy;
class LuckyWheel;
class RingData;
class TweenEvent;

/// The Pirate King, a giant who rises out of the sea behind the boat. He drifts toward a point of his choosing: from
/// there he chops the deck with two great hands, spins his head and sprays bullets, dozes, or dives and sweeps a trail
/// of bullets up from below. At half health he gets angry once, for good.
class PirateKing : public Component {
public:
    Ref<::LuckyWheel> LuckyWheel;
    /// What the wheel offers after this fight.
    List<Template<RingData>> Reward;
    /// Index by index: every bar shows the same health.
    List<Ref<Text>> healthTexts;
    List<Ref<Sprite>> healthBars;
    Ref<Enemy> enemy;
    /// Follows him sideways, where he rises.
    Ref<Particles> StartBubble;
    Ref<Particles> Storm;
    Template<Object> AppearParticle;
    Sound ImpactSound, ExplosionSound, BulletSound;
    /// Off while he is under water.
    Ref<Collider> headCollider;
    Template<Object> AngryExplosion;
    /// The crates that his first chop breaks.
    List<Ref<Box>> Boxes;
    Template<Object> BoilParticle;
    /// The sea's swell, which quickens with the fight.
    Ref<Tweener> BackGroundTween;
    Ref<Transform> AngryEyeBrow;
    /// The first sprite of each is the hand that moves.
    List<Ref<Sprite>> LeftHands, RightHands;
    Ref<TweenEvent> BoatTween;
    /// Where the chops land: the left hand's first, then the right's.
    List<Ref<Transform>> ChoppingMuzzles;
    Template<Object> ChoppingBullet, HeadBullet, UnderWaterBullet;
    Ref<Transform> Head;
    /// Its vertical scale shuts the eye: 0 open, 0.15 nearly shut.
    Ref<Transform> Eyelid;
    /// The trail that marks him under water, at the height of his bullets from below.
    Ref<Particles> UnderWaterParticle;
    Ref<Object> Smile;

    /// The point he drifts to, and how fast.
    float chaseSpeed = 0, Xpos = 0, Ypos = 0;
    /// Attacks since the last long one.
    int PatternUse = 0;
    /// Which long attack is next: the dive, or the doze.
    bool UltAttackUse = false;
    bool Angry = false;
    bool GameOvered = false;

    /// The x where he rises: the hero's, or where the hero was last seen.
    float TargetX();
    /// Whether he is at half his health or below.
    bool HalfHealth() const;

    Routine Appear();
    void AIUpdate();
    /// Grins and bobs his head, on the final game over.
    void GameOverEvent();

private:
    void on_start() override;
    void on_frame() override;

    Routine SelectPattern();
    Routine GetAngry();
    Routine ChoppingAttack();
    Routine SecondChoppingAttack();
    Routine Strike(bool left);
    Routine HeadAttack();
    Routine Sleep();
    Routine UnderwaterAttack();
    Routine Blink();
    void Surface();
    Ref<Sprite> Hand(bool left) const;
    void FadeHands(bool left, bool right, float alpha, float time) const;
    void FireFromBelow();

    float lastKnownX_ = 5;
};
