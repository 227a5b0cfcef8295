/*
 * Copies the alpha and the flash of one sprite to the sprites below it after each frame, and
 * starts that flash when the enemy has lost health. The parts are gathered once, on creation, so a
 * sprite added later doesn't follow.
 */
#include "game/bosses/common/boss_figure.h"

#include "game/stage/enemies/enemy.h"

DESCRIBE(BossFigure, enemy)

void BossFigure::on_create() {
    parts_ = get_in_children<Sprite>();
    on_after_frame();
}

void BossFigure::on_after_frame() {
    Sprite& whole = *get<Sprite>();
    if (enemy) {
        // The remembered health starts at 0, so the first look at a living enemy isn't taken for a
        // wound.
        const bool wounded = enemy->obscuredHealth < std::exchange(last_health_, enemy->obscuredHealth);
        // The flash fades by 3 a second, so 0.55 is gone in about 0.18 seconds.
        whole.flash.a = wounded ? 0.55f : std::max(whole.flash.a - timing::delta() * 3, 0.f);
    }
    for (const Ref<Sprite>& part : parts_) {
        if (!part) continue;
        // Only the alpha is copied; each part keeps its own colour.
        part->color.a = whole.color.a;
        part->flash = whole.flash;
    }
}
