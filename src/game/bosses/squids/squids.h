#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Body;
class Particles;
class Sprite;
class Text;
} // namespace engine
class Enemy;
class Projectile;
class Shooter;
class SquidsShuffler;
class Tentacle;

/// The swimmer, the first or second of the three invaders. It draws back and lunges at the hero, again and again;
/// from 60% of its health down it makes far longer dashes, and hits harder.
/// What the three invaders share: the body with its health bar, the arms, the tips, and the way each comes in.
class InvaderSquid : public Component {
public:
    /// The first sprite is the body, the rest are parts that come in after it.
    Ref<Enemy> enemy;
    Ref<Collider> bodyCollider;
    Ref<Text> healthText;
    Ref<Sprite> healthBar;
    /// The code turns the first four.
    List<Ref<Tentacle>> Tentacles;
    Ref<SquidsShuffler> Advice;

protected:
    void on_disable() override;
    void on_frame() override;
    /// Fades the squid in, with its health bar, at the camera's zoom: the body first, then each part.
    Routine Entrance(float zoom);
};

class Squid1 : public InvaderSquid {
public:
    Ref<Transform> Head;
    Ref<Shooter> HeadShooter, TentacleShooter;
    List<Ref<Object>> Particles;
    Sound Dash;
    Ref<Object> DashParticle;
    float DistanceMutliplier = 1;
    bool Doubled = false;
    bool Advised = false;

    Routine Appear();
    void AIUpdate();

private:
    void on_enable() override;
    Routine IdleMotion();
    Routine SwimAttack();
    Routine HyperSwimAttack();
    Routine WindUpTurrets(float pause);
};

/// The warper. It fades out and comes back at one side of the arena, then throws a spread of spark orbs, in turn;
/// from half its health down it settles in the middle and turns a cross of orbs for the rest of its life.
class Squid2 : public InvaderSquid {
public:
    /// Its turn aims the spreads.
    Ref<Shooter> TentacleShooter;
    /// Its angle, and 45 more, is where the middle cross begins.
    Ref<Shooter> CenterStarter;
    List<Ref<engine::Particles>> Particles;
    /// Where the orbs of a spread start; at least four.
    List<Ref<Transform>> ShootPos;
    Sound Shoot, CenterShoot;
    Template<Projectile> SparkOrb;
    /// A field of sparks at its middle, during a spread and in the middle stage.
    Ref<Collider> CenterSpark;
    /// The aim marks of a spread.
    List<Ref<Transform>> ShootPoints;
    bool ShootPatternUse = false;
    bool MovedToCenter = false;
    bool MoveLeft = false;
    bool FirstAdvised = false, SecondAdvised = false;

    Routine Appear();
    void AIUpdate();

private:
    void on_start() override;
    Routine Warp();
    Routine Shooting();
    Routine CenterWarp();
    Routine CenterIdleMotion();
    Routine CenterShooting();
    /// Fades out, comes back at a local place, and fades in.
    Routine Vanish(vec3 place);
    void FadeAll(float alpha, float time);
};

/// The spinner, always the last. Two rings of sparks turn about it, and it is pushed toward the hero, the harder the
/// more it has been hurt.
class Squid3 : public InvaderSquid {
public:
    Ref<Body> rb;
    Ref<Object> InnerSparkCenter, OuterSparksCenter;
    List<Ref<Collider>> InnerSparks, OuterSparks;
    Sound StartSound;

    Routine Appear();
    /// The push toward the hero for a health share: none unhurt, 4.5 at none left.
    static float PushFactor(int health, int max);

private:
    void on_start() override;
    void on_step() override;
};
