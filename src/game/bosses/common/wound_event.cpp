/*
 * Watches an enemy's health each frame and raises an event at the threshold, 500 of 1000 for a
 * share of 0.5. It disables itself before the call, so that the event comes only once unless
 * something enables it again.
 */
#include "game/bosses/common/wound_event.h"

#include "game/stage/enemies/enemy.h"

DESCRIBE(WoundEvent, enemy, share, OnWounded)

void WoundEvent::on_frame() {
    if (float(enemy->obscuredHealth) > share * float(enemy->health)) return;
    set_enabled(false);
    OnWounded();
}
