/*
 * Gives a two-headed ally its aim and its two ways of attacking. A routine in the base class
 * refreshes the two targets, and the frame update turns the heads towards them. The puppies read
 * the same targets, one to fire bullets and the other to open its lasers. Both must call the base
 * on_start, or no target is ever found.
 */
#include "game/stage/allies/puppy.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/stage/allies/pulse.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/attacks/projectile.h"

DESCRIBE(TwoHeadedDog, HeadL, HeadR, HelperL, HelperR, TargetL, TargetR)
DESCRIBE_DERIVED(Puppy, TwoHeadedDog, ProjectileToShoot, ShootL, ShootR)
DESCRIBE_DERIVED(SuperPuppy, TwoHeadedDog, LazerStartLeft, LazerStartRight, LazerLeft, LazerRight, lazerSize)

namespace {

constexpr float resting_angle = 25, calm_turning = 5, eager_turning = 15, laser_pulse = 0.5f;

Ref<Transform> first_enemy_in(const Transform& box) {
    const Ref<Collider> enemy = first_enemy(physics::overlap_box(box.position(), box.local_scale()));
    return enemy ? &enemy->object() : nullptr;
}

} // namespace

// Scans four times a second rather than each frame, so a target can be up to a quarter of a second
// old.
Routine TwoHeadedDog::FindTarget() {
    while (true) {
        TargetL = first_enemy_in(*HelperL);
        TargetR = first_enemy_in(*HelperR);
        co_await seconds(0.25f);
    }
}

void TwoHeadedDog::TurnHeads(float eagerness) {
    const auto turn_head = [&](Transform& head, const Ref<Transform>& target, float facing, float rest) {
        // The target may have been switched off since the last scan, so it is checked again here.
        const bool watching = target && target->active();
        // The aim is taken from the body, not from the head. The left head is drawn facing left,
        // so for an enemy straight to the left 180 + 180 makes a full turn and the head lies
        // level.
        const float aim = watching ? angle_of(target->position() - position()) + facing : rest;
        head.set_angle(approach_angle(head.angle(), aim, timing::delta() * (watching ? eagerness : calm_turning)));
    };
    turn_head(*HeadL, TargetL, 180, resting_angle);
    turn_head(*HeadR, TargetR, 0, -resting_angle);
}

void Puppy::on_start() {
    TwoHeadedDog::on_start();
    start(Shoot());
}

void Puppy::on_frame() {
    TurnHeads(calm_turning);
}

Routine Puppy::Shoot() {
    while (true) {
        // Each side is tested on its own, so one head can fire while the other rests.
        if (TargetL) clone(ProjectileToShoot, ShootL);
        if (TargetR) clone(ProjectileToShoot, ShootR);
        co_await seconds(0.2f);
    }
}

void SuperPuppy::on_start() {
    TwoHeadedDog::on_start();
    // The two lasers bite in turns.
    start(pulse_for_ever(LazerLeft, laser_pulse));
    // The right laser starts a quarter of a second later, which puts it half a pulse behind the
    // left.
    after(laser_pulse / 2, [this] { start(pulse_for_ever(LazerRight, laser_pulse)); });
}

void SuperPuppy::on_frame() {
    TurnHeads(eager_turning);
    const vec2 flaring(0.75f, 0.35f);
    // Without a target the height shrinks to 0, so the muzzle flare closes gradually instead of
    // vanishing.
    Resize(*LazerStartLeft, TargetL ? flaring : vec2(0.5f, 0));
    Resize(*LazerStartRight, TargetR ? flaring : vec2(0.75f, 0));
    OpenLaser(*LazerLeft, bool(TargetL));
    OpenLaser(*LazerRight, bool(TargetR));
}

// Moves the scale by a bounded step, independent of the frame rate. With a lazerSize of 1, a laser
// opening from height 0 to 0.25 at full width takes a quarter of a second.
void SuperPuppy::Resize(Node& part, vec2 scale) const {
    part.set_local_scale(move_towards(vec3(vec2(part.local_scale()), 0), vec3(scale, 0), lazerSize * timing::delta()));
}

void SuperPuppy::OpenLaser(Collider& laser, bool open) const {
    Resize(laser, {1.5f, open ? 0.25f : 0});
    // A laser that is nearly shut is switched off whole, whatever its pulse is doing. The pulses
    // and the resizing run on the puppy, so they carry on and can open it again.
    laser.set_active(laser.local_scale().y >= 0.02f);
}
