#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class AfterImage;
class Chain;
class Enemy;
class Projectile;
class ResentmentDog;

/// The sword at the bottom of the Sea King's Lake, held in its chains. It slams down on the lake's stepping stones,
/// rings the arena with bullets and turns a wheel of beams. At half health it is bound again and calls up the dogs of
/// its old resentment from all four sides; once they are down the chains burst, the stones sink, and the sword grows
/// and dashes at the hero for the rest of the fight. It stages its own end: the end scene takes over at zero health.
class CursedSword : public Component {
public:
    /// The sword's body. Its first sprite is the blade, which the routines fade.
    Ref<Enemy> enemy;
    Ref<Collider> enemyCollider;
    Ref<Text> healthText;
    Ref<Sprite> healthBar;
    /// The stones of the lake. Child 0 of each is where a slam lands, child 1 comes on when the stones sink.
    List<Ref<Transform>> Platforms;
    Sound bossMusic;
    /// The flash of the cover, the cover's own colour, the tint of the chained sword before the fight and its own.
    Color enemyColor, coverColor, cursedColor, originalColor;
    Ref<Sprite> CursedSwordBackGround;
    List<Ref<Sprite>> CursedChainsBackGround;
    /// On and off when the fight begins; `StartEnable` goes off again when the stones sink.
    List<Ref<Object>> StartEnable, StartDisable;
    Ref<Object> NameEvent;
    Sound DashSound, WarpSound, HolySound, TurnSound, BulletSound, LazerStartSound;
    List<Sound> PutSounds, LazerSounds;
    /// Come on in the intro; the first is lowered into place.
    List<Ref<Object>> BossObjects;
    Ref<Transform> LazerRotater;
    /// The sources of the beams, which hurt while the beams are out, and the beams, hidden at a height of 0.
    List<Ref<Projectile>> Sparks, Beams;
    Ref<Object> EndCutScene;
    Template<Object> PutAttack;
    List<Ref<Transform>> Debris;
    Template<Object> Bullet;
    List<Ref<Chain>> Chains;
    /// Where the dogs take their posts: twelve at most.
    List<Ref<Transform>> ZoomPoints;
    Template<ResentmentDog> DogSpawn;
    Ref<Object> FallSecond;
    Template<Object> TurnExplosion;
    Ref<Object> LazerContainer;
    Template<::AfterImage> AfterImage;
    bool ShowAfterImage = false;
    float AfterImageInterval = 0.1f;
    Ref<Transform> CenterTarget;
    Ref<Particles> BackGroundBubble;

    bool InPhase2() const { return Phase2; }
    int Pattern() const { return PatternUse; }

    Routine StartScene();
    Routine SelectPattern();
    Routine PutSwordAttack();
    Routine BulletAttack();
    Routine LazerAttack();
    Routine SpawnAttack();
    Routine SwordSlashAttacking();
    Routine LockTarget();
    Routine AfterImaging();
    /// Pushes the background bubbles up.
    void BubbleBlowY(float power);
    void BubbleBlow(float x, float y);

private:
    void on_start() override;
    void on_frame() override;
    /// The blade and its health display fade together.
    void FadeLooks(float sword, float display, float time);
    /// From half health to the phase change the sword shows half transparent and can't be hit.
    Routine HalfHealth();
    float Share() const;
    Ref<Transform> Sword() const;
    /// The sword is lowered, raised over a stone, and comes down on it.
    Routine Slam(int platform, float speed, float drop, float rise, float dip);
    void Land(Ref<Transform> platform, float dip);

    bool isDead = false;
    int PatternUse = 0;
    bool Phase2 = false;
    bool FirstPut = false;
    bool halved_ = false;
    List<Ref<ResentmentDog>> dogs_;
};

/// A two-headed turret dog that the sword calls up. Its heads spin up, and then it barks a bullet in each of twelve
/// directions in turn for as long as a hero is there to hear it.
class ResentmentDog : public Component {
public:
    List<Ref<Transform>> Heads;
    Ref<Transform> HealthBar;
    Ref<Enemy> enemy;
    Template<Object> Bullet;
    Sound BulletSound;
    float WarmUpTime = 1.5f;
    float BulletDelay = 1;

    /// The angle of the next shot.
    float Aim() const { return angle_; }

private:
    void on_start() override { start(Fire()); }
    void on_frame() override;
    Routine Fire();

    float angle_ = 0;
};
