/*
 * Finds the sprite in on_create and leaves the flipping to on_start or to a caller of StartFlip.
 */
#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

/// Mirrors its sprite back and forth.
class SpriteFlipper : public Component {
public:
    Maybe<Sprite> sr;
    bool autoFlip = true;
    float Delay = 0.1f;

    void StartFlip() { start(Flipping()); }

private:
    void on_create() override { sr = get<Sprite>(); }
    void on_start() override;
    Routine Flipping();
};
