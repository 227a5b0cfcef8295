/*
 * Launches the body along its right direction when enabled, then destroys it on touching a player,
 * the ground or a dynamic object, or else after `time` and three more seconds of shrinking.
 */
#include "game/stage/enemies/enemy_projectile.h"

#include "engine/physics/collider.h"

DESCRIBE(EnemyProjectile, rb, used, launchForce, time)

void EnemyProjectile::on_enable() {
    rb->velocity = right() * launchForce;
    start(Die());
}

Routine EnemyProjectile::Die() {
    constexpr float shrinking = 3;
    co_await seconds(time);
    tween::scale(*this, 0, shrinking);
    co_await seconds(shrinking);
    destroy();
}

void EnemyProjectile::on_frame() {
    // A zero velocity has no direction, so the last angle is kept.
    if (!used && rb->velocity != vec2(0)) set_angle(angle_of(rb->velocity));
}

void EnemyProjectile::on_trigger_enter(Collider& other) {
    const std::string& tag = other.tag();
    if (!used && (tag == "Player" || tag == "Ground" || tag == "DynamicObjects")) destroy();
}
