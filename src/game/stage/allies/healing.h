#pragma once

#include "game/prelude.h"

/// A zone that heals the member and the allies in it ten times a second, for as long as it has children to show it.
class Healing : public Component {
public:
    Ref<Collider> hitCollider;
    Template<Object> HealParticle;
    /// Allies show their healing on every other pulse only.
    bool instaParticle = false;
    bool canHealFriend = true;
    int healingAmount = 50, actualHealingAmount = 0;

private:
    void on_create() override;
    void on_trigger_enter(Collider& other) override;
    Routine BlinkCollider();
};
