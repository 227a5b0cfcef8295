/*
 * Moves a body by a push ten times a second and steers it between pushes. The first spurts go
 * straight; after that each one aims before it pushes. Aiming also keeps the target up to date.
 */
#include "game/stage/allies/squid.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Squid, Target, rb, targetMask, dirChanger, watchSpeed, chaseSpeed, useLerp, Range, safetyVelocity)

namespace {
constexpr int straight_spurts = 5;
}

void Squid::on_frame() {
    // The pushes add up, so the velocity is bounded each frame, x and y separately.
    rb->velocity = glm::clamp(rb->velocity, -safetyVelocity, safetyVelocity);
}

Routine Squid::StartAttacking() {
    for (int spurt = 0;; ++spurt) {
        // With five straight spurts of 0.1 seconds, it steers from half a second on.
        if (spurt >= straight_spurts) Aim();
        // Multiplying by the mass cancels it out, so a heavy body gains as much speed as a light
        // one.
        rb->add_impulse(up() * chaseSpeed * rb->mass * 0.75f);
        co_await seconds(0.1f);
    }
}

void Squid::Aim() {
    // A lost target costs this spurt its turn: the new one is aimed at from the next spurt on.
    if (!Target || !Target->live()) return FindTarget();

    // With -90 as dirChanger, a target straight above gives 90 - 90 = 0, which is upright.
    const float off_course = angle_between(angle(), angle_of(Target->position() - position()) + dirChanger);
    const float rate = watchSpeed * timing::delta();
    turn(useLerp ? off_course * clamp01(rate) : move_towards(0, off_course, rate * 10));

    const Ref<Player> member = StageManager::Member();
    // On the way back to the member it keeps looking for enemies, but an enemy once chosen is kept
    // while it lives.
    if (!member || Target == member->Col) FindTarget();
}

void Squid::FindTarget() {
    if (const Ref<Collider> enemy = first_enemy(physics::overlap_circle(position(), Range, targetMask)))
        Target = enemy;
    else if (const Ref<Player> member = StageManager::Member())
        Target = member->Col;
}
