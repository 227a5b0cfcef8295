#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class Friend;

/// The medal's special skill: a dragon that sweeps across the screen once, along its object's x axis.
class DogDragon : public Component {
public:
    Ref<Friend> Damage;
    Maybe<Transform> ActualDragon;
    Sound RoaringSound;
    float StayTime = 5;

    void Shrink();
    void Die() { destroy(); }

private:
    void on_create() override;
};
