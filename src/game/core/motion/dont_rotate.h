#pragma once

#include "game/prelude.h"

/// Keeps its angle in the world, whatever its parents do.
class DontRotate : public Component {
public:
    float rotationZ = 0;

private:
    void on_frame() override { Straighten(); }
    void on_after_frame() override { Straighten(); }
    void Straighten();
};
