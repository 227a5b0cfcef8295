#pragma once

#include "game/prelude.h"

/// Slides by `x` and `y` in `d` seconds and jumps back, for ever.
class InfiniteScroll : public Component {
public:
    float x = 0, y = 0, d = 0;
    bool moveOnStart = false;
    bool Locked = false;

    void Move();

private:
    void on_start() override;
};
