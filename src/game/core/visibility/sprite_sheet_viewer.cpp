/*
 * Sizes the object from the picture's pixel count and picks its tint by index.
 */
#include "game/core/visibility/sprite_sheet_viewer.h"

DESCRIBE(SpriteSheetViewer, meshRenderer, scaleFactor, White, Blue, Red, Purple, SetTexture, SetColor)

void SpriteSheetViewer::SetTexture(Picture SpriteSheet) {
    meshRenderer->image = SpriteSheet;
    meshRenderer->size = vec2(1);
    set_local_scale({SpriteSheet.pixels() * scaleFactor, 0});
}

void SpriteSheetViewer::SetColor(int colorIndex) {
    const List<Color> tints{White, Blue, Red, Purple};
    // Indexes run from 0, White, to 3, Purple; any other leaves the colour alone.
    if (tints.has_index(colorIndex)) meshRenderer->color = tints[colorIndex];
}
