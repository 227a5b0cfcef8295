#pragma once

#include "game/prelude.h"

class Enemy;
class Shooter;

/// The base of the bosses that fade into the arena with a health bar over their heads, and fight with turrets.
class FadingBoss : public Component {
public:
    Ref<Enemy> enemy;
    /// A full bar is scaled to the boss's own bar width in x, and to 0.1 in y.
    Ref<Sprite> HealthBar;
    List<Ref<Collider>> cols;

    /// Whether it can be hit.
    bool Solid() const;

protected:
    void SetSolid(bool solid) const;
    /// Fades body and bar over a second.
    void Fade(float alpha) const;
    /// Fades in, and a second later can be hit.
    Routine Materialise();
    /// Fades out for a second, moves, and stays unseen for another.
    Routine VanishTo(vec3 place);
    /// Fades in with two new turrets, which swell and settle. It can be hit again after three seconds.
    Routine ReturnWith(Ref<Shooter> left, Ref<Shooter> right);
    void ShowHealth(float bar_width) const;
};
