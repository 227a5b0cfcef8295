#include "game/core/visibility/random_looks.h"

DESCRIBE(RandomObjectSelector, RandomObjects)
DESCRIBE(RandomSpriteSelector, RandomSprites, Sr, Img, SelectRandomSprite)
DESCRIBE(RandomSpriteSwapEffect, RandomSprites, Srs, SwapTime)

void RandomSpriteSelector::on_create() {
    Sr = get<Sprite>();
    Img = get<Image>();
    SelectRandomSprite();
}

void RandomSpriteSelector::SelectRandomSprite() {
    if (Sr) Sr->image = dice::pick(RandomSprites);
    if (Img) Img->image = dice::pick(RandomSprites);
}

Routine RandomSpriteSwapEffect::Swapping() {
    // Keeps neighbours out of step.
    co_await seconds(dice::real(0, SwapTime));
    for (;;) {
        for (const Ref<Sprite>& sprite : Srs) sprite->image = dice::pick(RandomSprites);
        co_await seconds(SwapTime);
    }
}
