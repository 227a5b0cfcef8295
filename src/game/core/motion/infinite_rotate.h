#pragma once

#include "game/prelude.h"

/// Turns by `x`, `y` and `z` degrees every `t` seconds, for ever.
class InfiniteRotate : public Component {
public:
    float x = 0, y = 0, z = 0, t = 0;
    bool rotateOnStart = false;
    bool Locked = false;

    void Move();

private:
    void on_start() override;
};
