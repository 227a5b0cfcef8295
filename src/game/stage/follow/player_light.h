#pragma once

#include "game/prelude.h"

/// Keeps a light on the current party member, and blinks it with that member.
class PlayerLight : public Component {
public:
    Ref<Object> ActualLight;

private:
    void on_step() override;
};
