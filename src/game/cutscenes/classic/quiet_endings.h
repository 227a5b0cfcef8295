#pragma once

#include "game/prelude.h"

/// The end of the first level: a message the first time, and the chest.
class ClassicCutScene1 : public Component {
    void on_start() override;
};

/// The end of the third level, likewise.
class ClassicCutScene3 : public Component {
    void on_start() override;
};
