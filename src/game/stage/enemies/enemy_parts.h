#pragma once

#include "game/stage/enemies/hostile_body.h"

class Enemy;

/// A limb of a larger enemy, on an object tagged "EnemyParts". Its wounds are the central body's.
class EnemyParts : public HostileBody {
public:
    Ref<Enemy> centerEnemy;

    void TakeDamage(int damage) override;
    void TakeDamageWithoutSound(int damage) override;

private:
    float LargestScale() const override { return 1; }
    void SquashIfAlive();
};
