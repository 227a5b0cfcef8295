#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

/// What the traitors that the final boss calls back share: the pictures that show as one warps in, and the warp's
/// sound.
class SummonedTraitor : public Component {
public:
    List<Ref<Sprite>> EnemySprites;
    Sound WarpSound;

protected:
    /// Warps in with its sound, and shows over a second.
    Routine WarpIn();
    /// Fades over a second, and is gone.
    Routine FadeAway();
};
