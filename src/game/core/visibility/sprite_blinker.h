#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

/// Blinks sprites for good, from some time after it is made.
class SpriteBlinker : public Component {
public:
    List<Ref<Sprite>> Blink;
    float Delay = 0, BlinkTime = 0;

private:
    void on_create() override { start(Blinking()); }
    Routine Blinking();
};
