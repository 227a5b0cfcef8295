#pragma once

#include "game/stage/hit_squash.h"

/// What an enemy and a part of one have in common: they take hits, and they hurt heroes and allies that touch them.
class HostileBody : public HitSquash {
public:
    int collisonDamage = 0;
    /// The contact damage in effect, taken from `collisonDamage` on creation.
    int obscuredCollisionDamage = 0;
    /// What a touch costs an ally.
    int shieldBreakPower = 1;

    virtual void TakeDamage(int damage) = 0;
    virtual void TakeDamageWithoutSound(int damage) = 0;

protected:
    void on_create() override { obscuredCollisionDamage = collisonDamage; }
    void on_collision(Collider& other) override { Touch(other, true); }
    void on_trigger_enter(Collider& other) override { Touch(other, false); }

private:
    void Touch(Collider& other, bool solid);
};
