#pragma once

#include "game/prelude.h"

/// Eases petals out to a distance and round to an angle. Each petal sits in a turned parent of its own.
class FlowerRotate : public Component {
public:
    List<Maybe<Transform>> Objects;
    float Distance = 10;
    float Rotation = 0;
    bool FixRotation = false; ///< `Rotation` is in the world, not in the petal's parent
    float MoveSpeed = 0, RotateSpeed = 0;

private:
    void on_frame() override;
};
