#pragma once

#include "game/prelude.h"

/// A chain of parts, each of which turns after the one before it.
class Tentacle : public Component {
public:
    Maybe<Transform> Target;            ///< what others turn to lead it
    List<Ref<Transform>> TentacleParts; ///< from the root to the tip
    float Smooth = 0;

private:
    void on_frame() override;

    List<float> angles_;
};
