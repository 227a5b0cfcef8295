#pragma once

#include "game/bosses/twins/two_headed_boss.h"

class Wave;

/// Near its end it rearranges the arena and calls for help.
class DoberManBoss : public TwoHeadedBoss {
public:
    Ref<Wave> enemySpawn;
    List<Ref<TweenEvent>> terrainTween;

private:
    void on_frame() override;
    Routine SpawnSquid();

    bool squidSpawned = false;
};
