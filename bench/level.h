#pragma once

#include "game/stage/enemies/enemy.h"
#include "game/stage/player/player.h"
#include "playtest/driver.h"

#include <sstream>

/// A classic level of the real game, opened for two sturdy heroes and fought through to its boss.
class LevelRun {
public:
    /// Scenes 3 to 12 are the classic levels 1 to 10.
    explicit LevelRun(int scene, glm::ivec2 size = {1920, 1080});

    /// Beats the waves before the boss and waits for it to show. Empty on a level without one.
    Ref<Enemy> reach_boss();
    /// Sets the boss to a share of its health, so that it fights as it does then.
    void wound_boss(float share);
    /// Runs game frames with the heroes kept alive.
    void run_frames(int count);
    void keep_alive();

    playtest::Driver& driver() { return driver_; }
    Ref<Enemy> boss;

private:
    std::ostringstream output_;
    playtest::Driver driver_;
};

/// Enemy attacks that are out: what bullets and blasts the player must avoid.
int live_enemy_attacks();
