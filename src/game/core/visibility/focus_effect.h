#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

/// Closes in on a point, growing clearer as it shrinks to nothing.
class FocusEffect : public Component {
public:
    List<Ref<Sprite>> spriteRenderers;
    float Time = 0;
    Ease easeToUse = Ease::OutQuad;

private:
    void on_start() override;
};
