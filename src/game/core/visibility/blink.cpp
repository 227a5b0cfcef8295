/*
 * Alternates flips and waits in one routine, asking stop again before each flip; an empty stop is
 * never called.
 */
#include "game/core/visibility/blink.h"

Routine blink(std::function<void()> flip, int count, float interval, std::function<bool()> stop) {
    for (int flipped = 0; flipped < count && !(stop && stop()); ++flipped) {
        flip();
        co_await seconds(interval);
    }
}
