#include "game/core/events/tween_event.h"

DESCRIBE(Move, x, y, r, d)
DESCRIBE(TweenEvent, Tweens, moveOnStart, repeat, reverseOnEnd, NoEase, startDelay, Lock, Move)

void TweenEvent::on_start() {
    if (moveOnStart) Move();
}

void TweenEvent::Move() {
    if (!Lock) start(Play());
}

float TweenEvent::time_through(int steps) const {
    float time = startDelay;
    for (int index = 0; index < std::min(steps, Tweens.size()); ++index) time += Tweens[index].d;
    return time;
}

Routine TweenEvent::Play() {
    Lock = true;
    co_await seconds(startDelay);
    do {
        for (int index = 0; index < Tweens.size(); ++index) co_await Take(Tweens[index], 1);
        if (reverseOnEnd)
            for (int index = Tweens.size() - 1; index >= 0; --index) co_await Take(Tweens[index], -1);
    } while (repeat && !Tweens.empty());
    Lock = false;
}

Wait TweenEvent::Take(::Move step, float direction) {
    // The object, not this component: a step runs to its end whatever becomes of the play.
    Object& mover = object();
    const vec3 change = vec3(step.x, step.y, step.r) * direction;
    const auto apply = [&mover, change, previous = last_step_, from = vec3(0)](float progress, bool first) mutable {
        if (first) {
            // Waits count frames and tweens count physics steps, so the step before may be just short of its goal.
            previous.complete();
            from = {vec2(mover.local_position()), mover.local_angle()};
        }
        const vec3 now = from + change * progress;
        if (change.x != 0) mover.set_local_x(now.x);
        if (change.y != 0) mover.set_local_y(now.y);
        if (change.z != 0) mover.set_local_angle(now.z);
    };
    last_step_ = Tween(mover, step.d, apply).ease(NoEase ? Ease::Linear : Ease::OutQuad).on_physics_step();
    return seconds(step.d);
}
