/*
 * Holds the moves shared by bosses that fade in and out: body and bar fade together, while the
 * colliders are switched apart from them. They go off before a fade out begins and come on only
 * after a fade in has ended, so the boss can't be hit while half visible.
 */
#include "game/bosses/common/fading_boss.h"

#include "engine/physics/collider.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"

DESCRIBE(FadingBoss, enemy, HealthBar, cols)

bool FadingBoss::Solid() const {
    // The first collider speaks for all, as SetSolid switches them together. The list must not be
    // empty.
    return cols[0]->enabled();
}

void FadingBoss::SetSolid(bool solid) const {
    for (const Ref<Collider>& col : cols) col->set_enabled(solid);
}

void FadingBoss::Fade(float alpha) const {
    tween::fade(enemy->sr, alpha, 1);
    tween::fade(HealthBar, alpha, 1);
}

Routine FadingBoss::Materialise() {
    Fade(1);
    co_await seconds(1);
    SetSolid(true);
}

Routine FadingBoss::VanishTo(vec3 place) {
    SetSolid(false);
    Fade(0);
    co_await seconds(1);
    // The move waits until the fade is over, so the jump isn't seen.
    set_position(place);
    co_await seconds(1);
}

Routine FadingBoss::ReturnWith(Ref<Shooter> left, Ref<Shooter> right) {
    const auto resize = [&](float size) {
        tween::scale(left, size, 1);
        tween::scale(right, size, 1);
    };
    Fade(1);
    left->set_active(true);
    right->set_active(true);
    // The turrets grow to 2 in the first second and return to 1 in the next; the third leaves them
    // at rest before the boss can be hit.
    resize(2);
    co_await seconds(1);
    resize(1);
    co_await seconds(2);
    SetSolid(true);
}

void FadingBoss::ShowHealth(float bar_width) const {
    // With 50 of 200 health and a bar width of 2, the bar is 0.5 wide. The casts avoid a
    // whole-number division, which would give 0 for any wound.
    HealthBar->set_local_scale({float(enemy->obscuredHealth) / float(enemy->health) * bar_width, 0.1f, 0});
}
