#pragma once

#include "game/prelude.h"

namespace engine {
class Sprite;
}

/// Makes its object swell or shrink, fade, and go.
class Disappear : public Component {
public:
    Maybe<Sprite> rend;
    Maybe<Collider> colliderToDisable;
    float Delay = 0, Time = 0;
    vec2 targetScale{0};
    bool Transparent = false, dieOnStart = false;
    /// When the collider goes and the fade begins, as fractions of `Time`.
    float ColDisTime = 0.75f, FadeTime = 0;
    /// It is only switched off, ready to be used again.
    bool Recyclabe = false;

    void Explode();

private:
    void on_start() override;
    Routine Vanishing();
};
