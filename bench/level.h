#pragma once

#include "game/stage/enemies/enemy.h"
#include "game/stage/player/player.h"
#include "playtest/driver.h"

#include <sstream>

/// A run of the real game, with no display, in a fresh data folder.
class GameRun {
public:
    /// Boots it up to the main menu.
    explicit GameRun(glm::ivec2 size = {1920, 1080});

    /// Opens a classic level for two sturdy heroes (scenes 3 to 12 are levels 1 to 10), up to the end of its opening.
    void open_level(int scene);
    /// The profiles and the level that open_level chooses, without opening it.
    void choose_level(int scene);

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
