/*
 * Draws random pictures through one shared helper, either once at creation and on request, or over
 * and over in a routine that runs while its component is enabled.
 */
#include "game/core/visibility/random_looks.h"

namespace {

template <class T> const T& pick_look(const List<T>& list) {
    // The list must not be empty, as there would be no index to draw.
    return list[dice::looks.whole(0, list.size())];
}

} // namespace

DESCRIBE(RandomObjectSelector, RandomObjects)
DESCRIBE(RandomSpriteSelector, RandomSprites, Sr, Img, SelectRandomSprite)
DESCRIBE(RandomSpriteSwapEffect, RandomSprites, Srs, SwapTime)

void RandomSpriteSelector::on_create() {
    Sr = get<Sprite>();
    Img = get<Image>();
    SelectRandomSprite();
}

void RandomSpriteSelector::SelectRandomSprite() {
    // Sprite and image draw separately, so an object with both may show two different pictures.
    if (Sr) Sr->image = pick_look(RandomSprites);
    if (Img) Img->image = pick_look(RandomSprites);
}

Routine RandomSpriteSwapEffect::Swapping() {
    // Keeps neighbours out of step.
    co_await seconds(dice::looks.real(0, SwapTime));
    for (;;) {
        // Each sprite has its own draw, which may also give it the picture it already has.
        for (const Ref<Sprite>& sprite : Srs) sprite->image = pick_look(RandomSprites);
        co_await seconds(SwapTime);
    }
}
