#pragma once

#include "game/prelude.h"

/// Types the two sides of a team battle around a large VS, then switches itself off.
class TeamNameShowEvent : public Component {
public:
    Color enemyColor, playerColor, groundColor;
    float Time = 3.5f;

private:
    void on_start() override { start(ShowTitle()); }
    Routine ShowTitle();
};
