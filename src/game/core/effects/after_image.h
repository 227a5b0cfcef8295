#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

/// A fading copy of a sprite, which destroys itself.
class AfterImage : public Component {
public:
    Ref<Sprite> Sr;
    float Time = 0;

    void ShowAfterImage(Ref<Sprite> origianl);
    /// Fades in instead of out.
    void ShowAfterImageReverse(Ref<Sprite> origianl);
    void Die() { destroy(); }

private:
    void Copy(const Sprite& source);
    void FadeTo(float alpha);
};
