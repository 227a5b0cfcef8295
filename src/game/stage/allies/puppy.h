#pragma once

#include "game/prelude.h"

class Projectile;

/// What both puppies are: two heads, each of which watches the first enemy in the box on its side.
class TwoHeadedDog : public Component {
public:
    Ref<Transform> HeadL, HeadR;
    /// The boxes: an object's position is the centre, and its local scale the size.
    Ref<Transform> HelperL, HelperR;
    Maybe<Transform> TargetL, TargetR;

protected:
    void on_start() override { start(FindTarget()); }
    /// A head with nothing to watch drops back at its leisure, whatever the `eagerness`.
    void TurnHeads(float eagerness);

private:
    Routine FindTarget();
};

/// Spits a bullet from each head that has a target, five times a second.
class Puppy : public TwoHeadedDog {
public:
    Template<Projectile> ProjectileToShoot;
    Ref<Transform> ShootL, ShootR;

private:
    void on_start() override;
    void on_frame() override;
    Routine Shoot();
};

/// The powered-up puppy, whose heads hold a laser on their targets.
class SuperPuppy : public TwoHeadedDog {
public:
    Ref<Transform> LazerStartLeft, LazerStartRight;
    Ref<Collider> LazerLeft, LazerRight;
    /// How fast the lasers open and close, in scale a second.
    float lazerSize = 0;

private:
    void on_start() override;
    void on_frame() override;
    void Resize(Node& part, vec2 scale) const;
    void OpenLaser(Collider& laser, bool open) const;
};
