/*
 * Drives an ally that shows its health as numbered blocks and a shrinking bubble, looks for an
 * enemy on every frame, and carries out its attack patterns. A pattern raises OnPatternUse and
 * fades to an animation state, and EndAttack returns to idle and lowers the flag. The event
 * methods and routines do the visible work of the patterns: shields, bullets, squids and the laser
 * with its recoil. The shield outlives its pattern, so a new one first breaks what is left of the
 * old.
 */
#include "game/final/battles/poseidon.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/motion/chasing_target.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/allies/friend.h"
#include "game/stage/enemies/enemy.h"

DESCRIBE(Poseidon, friend_, Bubble, healthText, healthBar, maxHealth, Animator, BulletSound, WarpSound, DashSound,
         StompSound, ExplosionSound, MagicSound, GlassSound, OnPatternUse, visualOptionColor, Vis, targetMask,
         TargetDetectRange, TargetEnemy, ShieldBreakEffect, ShieldBreakSound, ShieldObject, ShieldSpawned, ShieldTarget,
         ShieldEffect, SpawnEffect, SquidObjects, RotatingHands, RotatingBullet, SmashBullets, initPos, LazerSword,
         LazerCollider, LazerTarget, SmashAttack, LazerAttack, SquidSpawn, RotatingAttack, ShieldSpawn, DetectEnemy,
         HaveShield, SmashEvent, LazerReady, LazerEffect, LazerEvent, SquidEvent, RotatingEvent, ShieldEvent, ShakeBody,
         ResetBody, EndAttack)

namespace {

SoundManager& sounds() {
    return *SoundManager::instance;
}

template <class T> void tint_all(const Node& root, Color tint) {
    for (const Ref<T>& graphic : root.get_in_children<T>()) {
        // Each graphic keeps its own alpha, so faint or hidden parts stay so under the tint.
        const float alpha = graphic->color.a;
        graphic->color = tint;
        graphic->color.a = alpha;
    }
}

} // namespace

std::pair<int, float> Poseidon::Blocks(int health, int max_health) {
    // A block is 10 health. 37 of 100 gives 4 blocks with the bar at 0.7, and a full 100 gives 10
    // with the bar at 1, where the general rule would count 11.
    if (health == max_health) return {health / 10, 1};
    return {health / 10 + 1, float(health % 10) / 10};
}

void Poseidon::on_create() {
    // Read once here; on_frame measures the bar and the bubble against it.
    maxHealth = friend_->maxHealth;
    // Without Vis the original colours stay.
    if (!Vis) return;
    tint_all<Sprite>(*this, visualOptionColor);
    tint_all<Text>(*this, visualOptionColor);
    tint_all<Image>(*this, visualOptionColor);
    for (const Ref<Particles>& particles : get_in_children<Particles>()) {
        const float alpha = particles->color.a;
        particles->color = visualOptionColor;
        particles->color.a = alpha;
    }
}

void Poseidon::on_frame() {
    const int health = friend_->health;
    // At zero or below, the text and the bar keep their last values while the bubble still follows
    // the health.
    if (health > 0) {
        const auto [blocks, filled] = Blocks(health, maxHealth);
        healthText->text = fmt::format("X {}", blocks);
        healthBar->set_local_scale({filled * 5, 0.1f, 0});
    }
    // Full health gives 0.35 and half gives 0.175. The max keeps a maxHealth of 0 from dividing by
    // zero.
    const float size = float(health) / float(std::max(maxHealth, 1)) * 0.35f;
    Bubble->set_local_scale({size, size, 0});
    DetectEnemy();
}

bool Poseidon::DetectEnemy() {
    // Takes the first enemy the query returns, not the nearest. If there is none, the previous
    // target stays and the result is false.
    for (const Ref<Collider>& found : physics::overlap_circle(vec2(position()), TargetDetectRange, targetMask)) {
        if (found->tag() != "Enemy") continue;
        const Ref<Enemy> enemy = found->get<Enemy>();
        if (!enemy) continue;
        TargetEnemy = enemy;
        if (LazerTarget) LazerTarget->Target = enemy->object();
        return true;
    }
    return false;
}

void Poseidon::Begin(const std::string& state) {
    OnPatternUse = true;
    Animator->cross_fade(state, 0.1f);
}

void Poseidon::EndAttack() {
    Animator->cross_fade("Idle", 0.1f);
    OnPatternUse = false;
}

bool Poseidon::HaveShield() const {
    if (!ShieldSpawned) return false;
    // The shield is made of slots that hold its pieces, and one filled slot is enough to count as
    // a shield.
    for (const Object* slot : ShieldSpawned->children())
        if (!slot->children().empty()) return true;
    return false;
}

void Poseidon::ShieldSpawn() {
    OnPatternUse = true;
    if (ShieldSpawned) {
        bool broke = false;
        // Each piece still standing gets its own break effect, but the sounds play once for the
        // whole shield. Empty slots are passed over.
        for (const Object* slot : ShieldSpawned->children()) {
            if (slot->children().empty()) continue;
            clone(ShieldBreakEffect, slot->children().front()->position());
            broke = true;
        }
        if (broke) {
            sounds().PlaySound(ShieldBreakSound);
            sounds().PlaySoundSlow(ShieldBreakSound);
        }
        // The old shield goes before ShieldEvent puts a new one in ShieldSpawned.
        ShieldSpawned->destroy();
    }
    Animator->cross_fade("Shielding", 0.1f);
}

void Poseidon::ShieldEvent() {
    ShieldSpawned = clone(ShieldObject, ShieldTarget->position(), 0.f);
    // Parented to the target, so that the shield moves with it.
    ShieldSpawned->set_parent(&*ShieldTarget);
    clone(ShieldEffect, ShieldTarget->position());
    sounds().PlaySoundSlow(WarpSound);
    sounds().PlaySoundSlow(GlassSound);
}

void Poseidon::SmashEvent() {
    sounds().PlaySoundFast(DashSound);
    clone(SmashBullets, position(), 0.f);
}

void Poseidon::LazerReady() {
    sounds().PlaySoundSlow(MagicSound);
}

void Poseidon::LazerEffect() {
    sounds().PlaySound(ExplosionSound);
    sounds().PlaySound(StompSound);
    const Ref<Object> holder = parent();
    // The resting place is read before the recoil moves the holder, and the callback keeps its own
    // copy. With the sword's up at (0, 1), a holder at (0, 0) is pushed to (0, -10) in half a
    // second and returns over 5.
    initPos = vec2(holder->position());
    const vec2 up = LazerSword->up();
    tween::move(holder, holder->position() - vec3(up * 10.f, 0), 0.5f)
        .ease(Ease::OutQuad)
        .on_complete([holder, back = initPos] { tween::move(holder, vec3(back, 0), 5).ease(Ease::InOutQuad); });
}

Routine Poseidon::LazerAttacking() {
    // 80 pulses of 0.05 seconds make at least 4 seconds. The collider is off for a frame between
    // pulses, so each one starts with it newly enabled.
    for (int pulse = 0; pulse < 80; ++pulse) {
        if (LazerCollider) LazerCollider->set_enabled(true);
        if (!friend_->isInvincible) sounds().PlaySoundSlowHalf(BulletSound);
        co_await seconds(0.05f);
        if (LazerCollider) LazerCollider->set_enabled(false);
        co_await next_frame();
    }
}

Routine Poseidon::SquidSpawning() {
    // SquidObjects must hold at least three entries. Each squid is created at height 100, while
    // its effect plays at this object's own position.
    for (int squid = 0; squid < 3; ++squid) {
        sounds().PlaySoundSlow(WarpSound);
        clone(SpawnEffect, position());
        clone(SquidObjects[squid], vec3(0, 100, 0), 0.f);
        co_await seconds(1);
    }
}

Routine Poseidon::RotatingShooting() {
    // The hands take turns and each shot is 18 degrees further on: shot 3 leaves hand 1 at 54
    // degrees, and the last, shot 14, is at 252. The volley lasts 3 seconds.
    for (int shot = 0; shot < 15; ++shot) {
        clone(RotatingBullet, RotatingHands[shot % 2]->position(), float(shot) * 18);
        sounds().PlaySoundFastHalf(BulletSound);
        co_await seconds(0.2f);
    }
}

void Poseidon::ShakeBody(int Count) {
    // The shake is measured from the height at the time of the call, and ResetBody runs once the
    // loops are done.
    const float base = local_position().y;
    tween::move_local_y(*this, base + 1, 0.05f).loops(Count, Loop::BackAndForth).on_complete([this] { ResetBody(); });
}
