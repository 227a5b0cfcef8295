#include "support/game_test.h"

#include "engine/content/field_path.h"
#include "engine/content/library.h"
#include "game/core/managers.h"

GameTest::GameTest() {
    options.data_folder = scratch.path() / "data";
    options.content_folders = {std::filesystem::canonical(content::default_folder()).parent_path() / "tests/content"};
}

void GameTest::boot() {
    driver_.emplace(options, output_).finish_booting();
    // The menu opens in its first frames; what a test sets up afterwards must not be undone by that.
    driver_->run_frames(2);
}

std::string GameTest::play(const std::string& script) {
    std::istringstream lines(script);
    output_.str("");
    driver().run_script(lines, "script");
    return output_.str();
}

std::string GameTest::get(const std::string& path) {
    driver();
    return field_path::get(path).to_json();
}

playtest::Driver& GameTest::driver() {
    if (!driver_) boot();
    return *driver_;
}

GameManager& GameTest::game() {
    driver();
    return ::game();
}
