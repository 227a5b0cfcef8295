#pragma once

// The memories that the last boss's second form summons at the hero: each replays one earlier foe's signature attack
// and removes itself. All but the dog's dash warp in with a fade and fade out at the end.

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}
class AfterImage;
class ChasePattern;
class Projectile;

/// The holy sword's five balls, thrown in a star.
class FinalHolySwordBalls : public Component {
public:
    Ref<Sprite> Sword;
    Sound WarpSound;
    MaybeTemplate<Object> BulletStart;
    Template<Object> Bullet;
    Sound DashSound, BulletSound;
    Template<::AfterImage> AfterImage;
    bool ShowAfterImage = false;
    float AfterImageInterval = 0.1f;

private:
    void on_start() override;
    Routine BulletAttack();
    Routine AfterImaging();
};

/// The holy sword's beams, which sweep round as it rises.
class FinalHolySwordLazer : public Component {
public:
    Ref<Sprite> Sword;
    Sound WarpSound;
    Ref<Object> LazerRotater;
    List<Ref<Object>> Sparks;
    List<Ref<Projectile>> Beams;
    Sound LazerStartSound;
    List<Sound> LazerSounds;

private:
    void on_start() override { start(LazerAttack()); }
    Routine LazerAttack();
};

/// The dog's two dragons, which charge along the warning line.
class FinalKerberosDash : public Component {
public:
    Ref<Object> UpDragon, DownDragon;
    List<Sound> RoaringSounds;
    float StayTime = 5;

private:
    void on_start() override { start(Dashing()); }
    Routine Dashing();
};

/// A head of the dog, which rises beside the hero and breathes a beam.
class FinalKerberosLazer : public Component {
public:
    List<Ref<Sprite>> Sprites;
    float SpawnDelay = 0;
    Ref<engine::Animator> Animator;
    Ref<Object> Head, Face, Jaw;
    Sound WarpSound, GrowlSound, ImpactSound, RoarSound, ExplosionSound;
    float effectScale = 0.75f;
    Maybe<Object> HitPoint;

    void LazerReadyEvent();
    void LazerEvent();
    void EndAttack() { start(Despawning()); }
    void ShakeHead(float strength, int count);
    void ResetFace();
    void ResetJaw();
    Routine Despawning();

private:
    void on_start() override { start(Spawning()); }
    Routine Spawning();
};

/// The paladin traitor's lance charge and its trail of stings.
class FinalPaladinTraitorAttack : public Component {
public:
    List<Ref<Sprite>> EnemySprites;
    Ref<ChasePattern> Follow;
    Ref<Object> PaladinWeaponCenter, PaladinWeapon, PaladinMuzzle;
    Template<Object> PaladinBullet;
    List<Ref<Sprite>> PaladinWeaponSprites;
    Sound DashSound, WarpSound;

private:
    void on_start() override { start(PaladinAttack()); }
    Routine PaladinAttack();
    void Sting(vec3 at, float angle);
};

/// The pirate king's eight blades, which rise, turn and chop down.
class FinalPirateKingChopping : public Component {
public:
    List<Ref<Sprite>> Faces, Weapons;
    Sound WarpSound, ImpactSound;
    MaybeTemplate<Object> ChoppingBullets;
    Template<Object> BuffedChoppingBullets;

private:
    void on_start() override { start(Chopping()); }
    Routine Chopping();
};

/// The pirate king's spinning face, which fans and sprays shots.
class FinalPirateKingRotate : public Component {
public:
    List<Ref<Sprite>> Faces;
    Sound WarpSound, BulletSound;
    Template<Object> RotatingBullet;

private:
    void on_start() override { start(Rotating()); }
    Routine Rotating();
};

/// The warrior traitor's three swinging blows.
class FinalWarriorTraitorAttack : public Component {
public:
    List<Ref<Sprite>> EnemySprites;
    Ref<ChasePattern> Follow;
    Ref<Object> WarriorWeaponRotater, WarriorWeapon, WarriorMuzzle;
    List<Ref<Sprite>> WarriorWeaponSprites;
    Template<Object> WarriorBullet;
    float warriorWatchSpeed = 0;
    Sound BulletSound, WarpSound;

private:
    void on_start() override { start(WarriorAttack()); }
    Routine WarriorAttack();
};

/// The wizard traitor's great explosion, gathered between two hands.
class FinalWizardTraitorAttack : public Component {
public:
    List<Ref<Sprite>> EnemySprites;
    Maybe<ChasePattern> Follow;
    Ref<Object> WizardLeftHand, WizardRightHand;
    List<Ref<Sprite>> WizardLeftRightWeaponSprites;
    Ref<Object> WizardExplosionMaker;
    Template<Object> WizardExplosion, WizardExplosionBullet;
    Sound ExplosionSound, WarpSound;

private:
    void on_start() override { start(WizardAttack()); }
    Routine WizardAttack();
};

namespace final_boss {

/// From the hero to this object: zero without a hero.
vec2 away_from_member(vec3 from);
/// The angle that points a part from `from` at the hero, given the vector `away` from the hero.
inline float toward(vec2 away) {
    return angle_of(away) + 180;
}

} // namespace final_boss
