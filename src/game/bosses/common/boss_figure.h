#pragma once

#include "game/prelude.h"

class Enemy;

/// Makes a figure of many sprites fade and flash as one: all below it follow the sprite beside it.
class BossFigure : public Component {
public:
    /// Its wounds make the figure flash.
    Maybe<Enemy> enemy;

private:
    void on_create() override;
    void on_after_frame() override;

    List<Ref<Sprite>> parts_;
    int last_health_ = 0;
};
