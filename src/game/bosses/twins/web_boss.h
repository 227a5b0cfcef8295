#pragma once

#include "game/bosses/twins/two_headed_boss.h"

/// Near its end it strings a web across the arena.
class WebBoss : public TwoHeadedBoss {
public:
    Ref<Object> Web;

private:
    void on_start() override;
    void on_frame() override;

    int startHealth = 0;
    bool webSpawned = false;
};
