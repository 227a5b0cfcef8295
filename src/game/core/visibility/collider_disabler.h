#pragma once

#include "game/prelude.h"

/// Switches its collider off some time after it is made.
class ColliderDisabler : public Component {
public:
    float Delay = 0;

private:
    void on_create() override;
};
