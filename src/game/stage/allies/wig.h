#pragma once

#include "game/prelude.h"

/// A companion that rides on the member in play and heals it.
class Wig : public Component {
public:
    Ref<Sprite> WigRenderer;
    Ref<Collider> hitCollider;

private:
    void on_start() override;
    void on_frame() override;
    void on_step() override;
    void on_trigger_enter(Collider& other) override;
};
