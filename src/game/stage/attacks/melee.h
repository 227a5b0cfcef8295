#pragma once

#include "game/core/sheets.h"
#include "game/prelude.h"

/// A hit box of either side. It stays where it is put, is never used up, and has no lifetime of its own.
class Melee : public Component, public BlowSheet {
public:
    bool isPlayerMelee = false;
    int extraPower = 0;
    int extra_power() const override { return extraPower; }
    /// Leaves crates alone.
    bool isItemAttack = false;
    bool cantDeleteBullet = false;
    /// The member's power bonus doesn't count.
    bool fixedDamage = false;
    /// Also deletes bullets that refuse it.
    bool canDeleteBulletForced = false;
    /// Hurts each enemy only once, however often they meet.
    bool oneTimeDamage = false;
    bool noSound = false;
    /// The power that it hits for, settled on creation.
    int ObscuredExtraPower = 0;

private:
    void on_create() override;
    void on_trigger_enter(Collider& other) override;
    void HitForParty(Collider& other);
    void HitForEnemies(Collider& other) const;

    List<Ref<Collider>> alreadyHit;
};
