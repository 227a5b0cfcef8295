#pragma once

#include "game/prelude.h"

/// Mirrors a figure that is drawn facing right whenever it is turned to the left, so that it is never upside down.
class BellyDown : public Component {
    void on_after_frame() override;
};
