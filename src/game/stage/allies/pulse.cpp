/*
 * Switches a trigger on and off from a coroutine, with the endless version awaiting the single
 * cycle again and again.
 */
#include "game/stage/allies/pulse.h"

#include "engine/physics/collider.h"

Routine pulse_once(Ref<Collider> trigger, float time_on) {
    trigger->set_enabled(true);
    co_await seconds(time_on);
    trigger->set_enabled(false);
    co_await next_frame();
}

Routine pulse_for_ever(Ref<Collider> trigger, float time_on) {
    while (true) co_await pulse_once(trigger, time_on);
}
