#pragma once

#include "game/prelude.h"

class Projectile;

/// Fires a fixed number of volleys: the Magician's double, and every skill that shoots for a while.
class Clone : public Component {
public:
    /// Each muzzle fires the bullet of its own index.
    List<Ref<Transform>> startPos;
    List<Template<::Projectile>> Projectile;
    List<Ref<Object>> dontRotate;
    float startDelay = 0;
    /// How many volleys, and the seconds between them.
    int attackTime = 0, ObscuredAttackTime = 0;
    float coolTime = 0, ObscuredCoolTime = 0;

private:
    void on_create() override;
    void on_frame() override;
    Routine Shoot();
};
