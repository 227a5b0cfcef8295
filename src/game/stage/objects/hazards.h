#pragma once

#include "game/prelude.h"

/// A beam that hurts and bubbles only while it is drawn thick; its y scale is its thickness.
class Lazer : public Component {
public:
    Ref<Collider> LazerCollider;
    Ref<Particles> Bubble;
    float radius = 5;

private:
    void on_frame() override;
};

/// Turns its children round: for ever, or once before it shrinks away.
class RotatePattern : public Component {
public:
    bool infiniteRotate = false;
    float rotation = 0, rotationTime = 0, dieTime = 1.5f;
    Ease easeToUse = Ease::Linear;

private:
    void on_start() override;
    Routine Die();
};
