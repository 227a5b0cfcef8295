#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

/// Switches its collider off for a frame again and again, so that whatever stands in it is touched anew.
class ColliderBlinker : public Component {
public:
    float BlinkTime = 0.5f, Delay = 0;
    Maybe<Collider> Col;

private:
    void on_create() override { Col = get<Collider>(); }
    void on_enable() override { start(Blinking()); }
    void on_disable() override;
    Routine Blinking();
};
