#pragma once

#include "game/core/game_manager.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>
#include <sstream>

/// A test of the real game with its real content, and that of tests/content, in a fresh data folder.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Starts the game, or starts it anew, and runs it up to the main menu. Change `options` or the saves first.
    void boot();
    /// Runs lines of a script, booting first if need be, and returns what they print. A failing line ends the test.
    std::string play(const std::string& script);
    /// The value at a path, as JSON.
    std::string get(const std::string& path);
    /// Quits, so that the saves can be looked at or changed.
    void quit() { driver_.reset(); }

    playtest::Driver& driver();
    GameManager& game();

    /// Holds the data folder, and whatever else the test needs.
    playtest::TemporaryFolder scratch;
    playtest::Options options;

private:
    std::ostringstream output_;
    std::optional<playtest::Driver> driver_;
};
