#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

/// Shows a whole sheet of pictures, at `scaleFactor` units to the pixel, in one of four tints.
class SpriteSheetViewer : public Component {
public:
    Ref<Sprite> meshRenderer;
    float scaleFactor = 1;
    Color White, Blue, Red, Purple;

    void SetTexture(Picture SpriteSheet);
    void SetColor(int colorIndex);
};
