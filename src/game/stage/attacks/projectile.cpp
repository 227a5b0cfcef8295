#include "game/stage/attacks/projectile.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particles.h"
#include "engine/render/effects/trail.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/allies/friend.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/objects/box.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Projectile, isPlayerProjectile, rb, col, tr, ps, delay, delayRandom, randomAdditionalForce, launchForce, Time,
         extraPower, shieldBreakPower, penetrateWall, penetrateEnemy, penetratePlayer, attachedToSomething,
         spawnOnTimeOver, hitSpawn, canDeleteEnemyBullet, cantDeleteBullet, collisionStartTime, disappearTime, Melee,
         fixedDamage, BoxAttackPower, bulletSound, dontHideOnDelay, canDestroyShield, canDestroyTreasure, Used,
         ObscuredExtraPower, DeleteBullet, ForceDeleteBullet)

void Projectile::on_create() {
    ObscuredExtraPower = isPlayerProjectile && !fixedDamage ? party_power(extraPower) : extraPower;
}

void Projectile::on_enable() {
    Used = true;
    if (Melee) return;
    originalScale = local_scale();
    start(Flight());
    if (collisionStartTime != 0) after(collisionStartTime, [this] { col->set_enabled(true); });
}

Routine Projectile::Flight() {
    if (!dontHideOnDelay) set_scale(0);
    co_await seconds(delay + dice::real(delayRandom.x, delayRandom.y));

    SoundManager::instance->PlaySound(bulletSound);
    set_local_scale(vec3(originalScale, 0));
    rb->velocity = right() * launchForce * (1 + dice::real(0, randomAdditionalForce));
    Used = false;
    co_await seconds(Time);

    col->set_enabled(false);
    if (spawnOnTimeOver) {
        Spawn();
        destroy();
    } else {
        tween::scale(*this, 0, disappearTime);
        destroy_after(disappearTime);
    }
}

void Projectile::on_frame() {
    // Most bullets fly straight, and need turning only once.
    if (Used || (std::exchange(facedVelocity, rb->velocity) == rb->velocity && !parent())) return;
    if (rb->velocity != vec2(0)) set_angle(angle_of(rb->velocity));
}

void Projectile::DeleteBullet() {
    if (!cantDeleteBullet) ForceDeleteBullet();
}

void Projectile::ForceDeleteBullet() {
    // Or it could still hurt in the step that deletes it.
    col->set_enabled(false);
    destroy();
}

void Projectile::on_trigger_enter(Collider& other) {
    const std::string& touched = other.tag();
    if (touched == "Ground" || touched == "DynamicObjects") {
        if (!penetrateWall) EnemyProjectileAfterHit(other);
    } else if (touched == "Box") {
        HitBox(other);
    } else if (!isPlayerProjectile) {
        if (touched == "Player") HitPlayer(other);
        if (touched == "Friend") HitFriend(other);
    } else if (is_enemy(other)) {
        HitEnemy(other);
    } else if (touched == "EnemyAttack" && canDeleteEnemyBullet && !Used) {
        if (const auto bullet = other.get<Projectile>()) bullet->DeleteBullet();
    }
}

void Projectile::HitBox(Collider& other) {
    if (Used && !Melee) return;
    const Ref<Box> box = other.get<Box>();
    if (StageManager::Member() && ObscuredExtraPower != 0) {
        box->TakeDamage(std::max(1, ceil_to_int(BoxAttackPower * float(ObscuredExtraPower))), !isPlayerProjectile);
        if (box->AbsorbEnemyAttack && !isPlayerProjectile) EnemyProjectileAfterHit(other);
    }
    if (!penetrateEnemy) EnemyProjectileAfterHit(other);
}

void Projectile::HitEnemy(Collider& other) {
    if (Used) return;
    if (StageManager::Member() && ObscuredExtraPower != 0) hurt_enemy(other, std::max(1, ObscuredExtraPower));
    if (!penetrateEnemy) EnemyProjectileAfterHit(other);
}

void Projectile::HitPlayer(Collider& other) {
    StageManager& stage = *StageManager::instance;
    if (canDestroyShield && !stage.isFinalSkillInvincible) stage.ShieldBreak();
    if (canDestroyTreasure && !stage.isFinalSkillInvincible) stage.TreasureBreak();
    other.get<Player>()->TakeDamage(ObscuredExtraPower);
    if (!Used && !penetratePlayer) PlayerProjectileAfterHit(other);
}

void Projectile::HitFriend(Collider& other) {
    const Ref<Friend> ally = other.get<Friend>();
    if (StageManager::Member() && shieldBreakPower != 0) ally->TakeDamage(shieldBreakPower);
    if (Melee || penetratePlayer || (Used && !dontHideOnDelay)) return;
    if (ally->canBlockEnemyBullet) {
        PlayerProjectileAfterHit(other);
    } else if (!hitSpawn.empty()) {
        Spawn();
        ForceDeleteBullet();
    }
}

void Projectile::EnemyProjectileAfterHit(Collider& other) {
    if (Used) return;
    for (const Ref<Trail>& trail : tr) trail->set_enabled(false);
    for (const Ref<Particles>& particles : ps) particles->emitting = false;
    Spend(other);
}

void Projectile::PlayerProjectileAfterHit(Collider& other) {
    Spend(other);
    const vec3 outer = other.local_scale();
    if (attachedToSomething && outer.x != 0 && outer.y != 0) set_local_scale({1 / outer.x, 1 / outer.y, 0});
}

void Projectile::Spend(Collider& other) {
    Used = true;
    col->set_enabled(false);
    if (!spawnOnTimeOver) Spawn();
    // What the hit has just switched off would take the bullet off too, and its flight would never end.
    if (!attachedToSomething || !other.active()) return destroy();
    rb->halt();
    rb->type = BodyType::Kinematic;
    set_parent(&other);
}

void Projectile::Spawn() const {
    for (const auto& spawn : hitSpawn) clone(spawn, position(), angle());
}
