/*
 * Shows the bar only while health is above 0 and below the maximum, scaling `Fill` to the share
 * left: 30 of 120 gives 0.25.
 */
#include "game/stage/enemies/enemy_health_bar.h"

#include "game/stage/enemies/enemy.h"

DESCRIBE(EnemyHealthBar, body, Bar, Fill)

void EnemyHealthBar::on_frame() {
    const bool hurt = body->obscuredHealth > 0 && body->obscuredHealth < body->health;
    Bar->set_active(hurt);
    if (hurt) Fill->set_scale(float(body->obscuredHealth) / float(body->health), 1);
}
