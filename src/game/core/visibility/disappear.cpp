/*
 * Explode starts a scale tween and two routines that run side by side. Both routines wait for
 * Delay and then count shares of Time: Ending switches the collider off and finishes the object,
 * while Fading handles the sprite.
 */
#include "game/core/visibility/disappear.h"

DESCRIBE(Disappear, rend, colliderToDisable, Delay, Time, targetScale, Transparent, dieOnStart, ColDisTime, FadeTime,
         Recyclabe, Explode)

void Disappear::on_start() {
    if (dieOnStart) Explode();
}

void Disappear::Explode() {
    tween::scale(*this, targetScale, Time);
    start(Ending());
    start(Fading());
}

Routine Disappear::Ending() {
    co_await seconds(Delay);
    // With Time at 2 and ColDisTime at 0.75, the collider goes 1.5 s after the delay and the end
    // comes 0.5 s later.
    co_await seconds(Time * ColDisTime);
    if (colliderToDisable) colliderToDisable->set_enabled(false);
    co_await seconds(Time * (1 - ColDisTime));
    if (!Recyclabe) {
        destroy();
        co_return;
    }
    // The fade may have a frame left, and would leave it invisible for its next use.
    fade_.kill();
    if (rend) rend->color.a = 1;
    if (colliderToDisable) colliderToDisable->set_enabled(true);
    set_active(false);
}

Routine Disappear::Fading() {
    co_await seconds(Delay);
    co_await seconds(Time * FadeTime);
    // The fade gets what is left of Time, so it ends about when Ending does: Time 2 and FadeTime
    // 0.25 mean a wait of 0.5 s and a fade of 1.5 s.
    if (Transparent) fade_ = tween::fade(rend, 0, Time * (1 - FadeTime));
}
