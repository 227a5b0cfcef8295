/*
 * Schedules one switch-off at creation; nothing here switches the collider on again.
 */
#include "game/core/visibility/collider_disabler.h"

#include "engine/physics/collider.h"

DESCRIBE(ColliderDisabler, Delay)

void ColliderDisabler::on_create() {
    after(Delay, [this] { get<Collider>()->set_enabled(false); });
}
