#pragma once

#include "game/prelude.h"

/// Lets events place its object, one axis at a time.
class TransformMoveFunction : public Component {
public:
    bool isRectTransform = false;

    void SetXPos(float Pos) { set_x(Pos); }
    void SetYPos(float Pos) { isRectTransform ? set_local_y(Pos) : set_y(Pos); }
    void AddXPos(float Pos) { set_x(position().x + Pos); }
    void AddYPos(float Pos) { set_y(position().y + Pos); }
};
