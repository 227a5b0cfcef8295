/*
 * Sets an upward velocity every `jumpTime` seconds after a first delay, and mirrors the object
 * each frame according to the hero's side.
 */
#include "game/stage/enemies/jumper.h"

#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Jumper, rb, jumpTime, jumpForce, delay, delayIsRandom, startSize, sizeLock, StartJump)

void Jumper::on_start() {
    rb = get<Body>();
    startSize = local_scale();
    StartJump();
}

void Jumper::StartJump() {
    if (rb) start(Jumping());
}

Routine Jumper::Jumping() {
    co_await seconds(delayIsRandom ? dice::real(0, delay) : delay);
    while (true) {
        // This replaces the whole velocity, so any sideways motion also ends at each hop.
        rb->velocity = {0, jumpForce};
        co_await seconds(jumpTime);
    }
}

void Jumper::on_frame() {
    if (sizeLock) return;
    if (const Ref<Player> hero = StageManager::Member())
        set_local_scale({hero->position().x < position().x ? startSize.x : -startSize.x, startSize.y, 0});
}
