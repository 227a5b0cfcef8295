/*
 * Turns `playerWatcher` toward the hero and clones one projectile per muzzle for each volley. The
 * `Shoot` timer and `fire_all` both go through `Fire`, so clearing `allowShoot` with `arm_all`
 * silences both.
 */
#include "game/stage/enemies/shooter.h"

#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Shooter, playerWatcher, Projectiles, startPos, shootDelay, allowShoot, watchPlayer, watchSpeed, angle,
         startShootOnSpawn, Fire)

void arm_all(const List<Ref<Shooter>>& muzzles, bool armed) {
    for (const Ref<Shooter>& muzzle : muzzles) muzzle->allowShoot = armed;
}

void fire_all(const List<Ref<Shooter>>& muzzles) {
    for (const Ref<Shooter>& muzzle : muzzles) muzzle->Fire();
}

void Shooter::Fire() {
    if (!allowShoot) return;
    // `Projectiles` is read by muzzle index, so it needs at least as many entries as `startPos`.
    // The added 90 degrees turn a muzzle's up direction into the projectile's right direction.
    for (int index = 0; index < startPos.size(); ++index)
        clone(Projectiles[index], startPos[index]->position(), startPos[index]->angle() + 90);
}

void Shooter::on_enable() {
    if (startShootOnSpawn) shooting = start(Shoot());
}

Routine Shooter::Shoot() {
    while (true) {
        co_await seconds(shootDelay);
        if (StageManager::Member()) Fire();
    }
}

void Shooter::on_frame() {
    const Ref<Player> hero = StageManager::Member();
    if (!hero || !playerWatcher) return;
    // The difference points from the hero to the turret. With the hero straight to the right it
    // lies at 180 degrees, and an `angle` of 90 makes 270, where up points right.
    const float aim = watchPlayer ? angle_of(position() - hero->position()) + float(angle) : 0;
    playerWatcher->set_angle(approach_angle(playerWatcher->angle(), aim, timing::delta() * watchSpeed));
}
