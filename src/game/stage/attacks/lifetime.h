#pragma once

#include "game/prelude.h"

/// Ends a hit box, a summon or an effect after some game time. They have no end of their own.
class Lifetime : public Component {
public:
    float Seconds = 1;
    /// What appears in its place.
    MaybeTemplate<Object> Leaves;

private:
    void on_enable() override;
};
