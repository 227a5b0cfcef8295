/*
 * Runs a loop from enabling to disabling that holds the collider on for BlinkTime and then off
 * until the next frame.
 */
#include "game/core/visibility/collider_blinker.h"

DESCRIBE(ColliderBlinker, BlinkTime, Delay, Col)

void ColliderBlinker::on_disable() {
    stop_routines();
    Col->set_enabled(false);
}

Routine ColliderBlinker::Blinking() {
    Col->set_enabled(false);
    co_await seconds(Delay);
    for (;;) {
        Col->set_enabled(true);
        co_await seconds(BlinkTime);
        Col->set_enabled(false);
        // Without this wait the collider would be on again at once, with no frame passing while it
        // is off.
        co_await next_frame();
    }
}
