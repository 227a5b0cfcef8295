/*
 * Toggles every listed sprite once per BlinkTime, endlessly, each from its own current state.
 */
#include "game/core/visibility/sprite_blinker.h"

DESCRIBE(SpriteBlinker, Blink, Delay, BlinkTime)

Routine SpriteBlinker::Blinking() {
    co_await seconds(Delay);
    for (;;) {
        for (const Ref<Sprite>& sprite : Blink) sprite->set_enabled(!sprite->enabled());
        co_await seconds(BlinkTime);
    }
}
