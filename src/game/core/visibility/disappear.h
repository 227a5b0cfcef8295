#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/prelude.h"

/// Shrinks or swells, fades, and is then destroyed or put away for reuse.
class Disappear : public Component {
public:
    Maybe<Sprite> rend;
    Maybe<Collider> colliderToDisable;
    float Delay = 0, Time = 0;
    vec2 targetScale{0};
    bool Transparent = false;
    bool dieOnStart = false;
    /// The shares of `Time` after which the collider goes and the fade begins.
    float ColDisTime = 0.75f, FadeTime = 0;
    bool Recyclabe = false;

    void Explode();

private:
    void on_start() override;
    Routine Ending();
    Routine Fading();

    Tween fade_;
};
