#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class BoxCollider;
class Particles;
class Sprite;
class Text;
} // namespace engine
class AfterImage;
class BossNameShowEvent;
class Enemy;
class EnemyParts;
class Player;
class TweenEvent;

/// Two puppets on strings, a magician and a healer, with one health between them. They dash across the circus with
/// spinning knives and leave fire behind, stab together from both sides, and from four fifths of their health open
/// the second act: a crowd, a ring-breaking highlight, a spinning circus act that sprays bullets, and enemies that drop
/// in. Whenever the member loses health, the duo heals. Its start scene calls `StartFight`; at no health it switches
/// its end scene on and itself off.
class ParadeDuo : public Component {
public:
    Ref<Enemy> centerEnemy;
    Ref<BossNameShowEvent> bossName;
    Ref<Text> magicianHealthText, healerHealthText;
    Ref<Sprite> magicianHealthBar, healerHealthBar;
    /// Faded together; the first gives the colour of the puppet's heal glow.
    List<Ref<Sprite>> magicianGraphics, healerGraphics;
    Ref<EnemyParts> magicianEnemy, healerEnemy;
    /// What every move, spin and fade of a puppet acts on.
    Ref<BoxCollider> MagicianCollider, HealerCollider;
    /// The magician's, then the healer's.
    List<Ref<Particles>> Heals;
    Ref<Particles> DownParticle;
    Sound DownSound;
    Ref<Transform> Map, Cloud;
    Ref<TweenEvent> Cheers;
    List<Ref<Transform>> Crowds;
    Template<Particles> CrowdSpawn;
    Ref<Transform> MagicianHeadCenter, MagicianBodyCenter, HealerHeadCenter, HealerBodyCenter;
    Ref<Transform> MagicianExtraHeadCenter, MagicianExtraBodyCenter, HealerExtraHeadCenter, HealerExtraBodyCenter;
    Template<::AfterImage> AfterImage;
    Sound BulletSound, DashSound, WarpSound, GlassSound, CheerSound;
    Ref<Object> EndCutScene;
    /// Mirrored through their x scale.
    Ref<Transform> MagicianKnifeCenter, HealerKnifeCenter;
    /// The first is the lead knife.
    List<Ref<Sprite>> magicianKnifeGraphics, healerKnifeGraphics;
    Template<Object> MagicianFire, HealerFire;
    Ref<Transform> MagicianCardCenter, HealerCardCenter, MagicianCardSpin, HealerCardSpin;
    List<Ref<Sprite>> MagicianCardSprite, HealerCardSprite;
    Ref<Transform> SpinCenter, SpinLeft, SpinRight;
    Template<Object> DuoFire;
    Ref<Sprite> MagicianStaffSprite, HealerStaffSprite;
    Template<Object> RingEffect, RingBreak, BigRingEffect, RingBreakBig;
    Template<Particles> spawnEffect;
    Template<Enemy> Enemies;
    Ref<Transform> MagicianKidnap, HealKidnap, MagicianKidnapHead, HealKidnapHead;
    List<Ref<Sprite>> MagiKidnapSprites, HealKidnapSprites;

    Maybe<Player> playerWatched;
    int healthOfPlayerWatched = 0;
    float MagicianHeadAngle = 0, MagicianBodyAngle = 0, HealerHeadAngle = 0, HealerBodyAngle = 0;
    float MagicianPuppetSpeed = 2, HealerPuppetSpeed = 2;
    float AfterImageInterval = 0.1f;
    bool ShowAfterImage = false;
    bool Phase2 = false;
    /// Attacks chosen since the last stab or circus act.
    int PatternUse = 0;
    bool OnHighlight = false;
    bool GameOvered = false;

    /// The heal for one loss of the member's health, by difficulty.
    static int HealAmount(int difficulty) { return (difficulty + 1) * 10000; }

    void StartFight();
    Routine Appear();
    void AIUpdate() { start(SelectPattern()); }
    void FadeMagician(float Alpha, float Speed) { start(FadingMagician(Alpha, Speed)); }
    void FadeHealer(float Alpha, float Speed) { start(FadingHealer(Alpha, Speed)); }
    /// For the final game-over screen: the next choice plays the kidnap and ends the fight's attacks.
    void GameOverEvent() { GameOvered = true; }

private:
    /// One puppet: what its moves, fades and joints act on. The dashes and stabs are written once for both.
    struct Puppet {
        Ref<BoxCollider> collider;
        Ref<EnemyParts> part;
        const List<Ref<Sprite>>* graphics;
        Ref<Sprite> bar;
        Ref<Text> text;
        Ref<Transform> knife_center;
        const List<Ref<Sprite>>* knives;
        bool magician;
    };
    Puppet magician() const;
    Puppet healer() const;

    void on_frame() override;
    void WatchHealth();
    void TurnJoints();

    void Puppeting(const Puppet& puppet, float HeadAngle, float BodyAngle, float Speed, float Direction);
    void PuppetingMagician(float HeadAngle, float BodyAngle, float Speed, float Direction);
    void PuppetingHealer(float HeadAngle, float BodyAngle, float Speed, float Direction);
    void ShakeMagician(float Time, float Strength);
    void ShakeHealer(float Time, float Strength);
    Routine Fading(Puppet puppet, float Alpha, float Speed);
    Routine FadingMagician(float Alpha, float Speed) { return Fading(magician(), Alpha, Speed); }
    Routine FadingHealer(float Alpha, float Speed) { return Fading(healer(), Alpha, Speed); }
    void SetHits(int contact, int shield_break);

    Routine Healing();
    Routine AfterImaging();
    Routine BackGroundFirst();
    Routine SelectPattern();
    Routine DashAttack(bool magician);
    Routine MagicianDashAttack() { return DashAttack(true); }
    Routine HealerDashAttack() { return DashAttack(false); }
    Routine StabAttack();
    Routine BackGroundSecond();
    Routine HighlightAttack();
    Routine CircusAttack();
    Routine SpawningEnemies();
    Routine GameOverKidnap();
    /// What ends an attack: after-images off, a rest in the first act, and the next choice.
    Routine Rest();

    bool ended_ = false;
};
