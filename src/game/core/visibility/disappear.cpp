#include "game/core/visibility/disappear.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

DESCRIBE(Disappear, rend, colliderToDisable, Delay, Time, targetScale, Transparent, dieOnStart, ColDisTime, FadeTime,
         Recyclabe, Explode)

void Disappear::on_start() {
    if (dieOnStart) Explode();
}

void Disappear::Explode() {
    tween::scale(*this, targetScale, Time);
    start(Vanishing());
}

Routine Disappear::Vanishing() {
    co_await seconds(Delay);
    Tween fading;
    if (Transparent) fading = tween::fade(rend, 0, Time * (1 - FadeTime)).delay(Time * FadeTime);
    co_await seconds(Time * ColDisTime);
    if (colliderToDisable) colliderToDisable->set_enabled(false);
    co_await seconds(Time * (1 - ColDisTime));
    if (!Recyclabe) co_return destroy();

    fading.kill();
    rend->color.a = 1;
    if (colliderToDisable) colliderToDisable->set_enabled(true);
    set_active(false);
}
