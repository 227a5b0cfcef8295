#pragma once

#include "game/prelude.h"

/// A turret that turns toward the hero and fires volleys, by itself or when told to.
class Shooter : public Component {
public:
    /// The part that turns. With the usual `angle`, its up direction points at the hero.
    Maybe<Object> playerWatcher;
    /// One for each muzzle.
    List<Template<Object>> Projectiles;
    /// The muzzles, which fire along their up direction.
    List<Ref<Object>> startPos;
    float shootDelay = 0;
    bool allowShoot = true;
    bool watchPlayer = true;
    float watchSpeed = 1000;
    int angle = 90;
    bool startShootOnSpawn = true;

    void Fire();

private:
    void on_enable() override;
    void on_disable() override { shooting.stop(); }
    void on_frame() override;
    Routine Shoot();

    RoutineHandle shooting;
};

/// Lets each of a set of muzzles fire, on its own or when told, or stops it.
void arm_all(const List<Ref<Shooter>>& muzzles, bool armed);
/// Fires each of a set of muzzles once.
void fire_all(const List<Ref<Shooter>>& muzzles);
