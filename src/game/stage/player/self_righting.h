#pragma once

#include "game/prelude.h"

/// Rocks a hero that has stopped rolling back upright, so that its face can be read.
class SelfRighting : public Component {
private:
    void on_frame() override;
};
