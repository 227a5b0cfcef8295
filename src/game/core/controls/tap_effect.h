#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

/// Shows where the player presses: under the pointer, or on one of two spots for left and right.
class TapEffect : public Component {
public:
    bool isCursor = false;
    Ref<Sprite> sr;
    float opacity = 0;
    float lerp = 0;
    Maybe<Transform> PosA, PosB; ///< for right and for left
    float movevalue = 0;

private:
    void on_step() override;
    void on_after_frame() override;
};
