#pragma once

#include "game/prelude.h"

/// Eases after a target.
class ObjectFollow : public Component {
public:
    bool targetIsPlayer = false;
    Maybe<Transform> Target;
    float speed = 0;
    /// Each keeps the axis that it names where it is.
    bool onlyFollowX = false, onlyFollowY = false;

private:
    void on_frame() override;
    void on_step() override;
};
