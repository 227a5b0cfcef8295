#pragma once

#include "engine/content/library.h"
#include "game/stage/managers.h"
#include "support/game_test.h"

/// A test in a running stage.
class StageTest : public GameTest {
protected:
    /// A floor at y = 0, with the entry point above its middle and a lava pit on the left.
    static constexpr int arena = 90;

    /// Chooses a stage for two fresh Knights of that profile level. Change the records before `open`.
    void choose(Area area, int level, int profile_level = 1);
    /// Loads a scene and runs it until its opening is over.
    void open(int scene = arena);
    void open_classic();

    /// Puts an object, written as in a template file, into the stage.
    static Ref<Object> spawn(const std::string& yaml) { return clone(content::parse_template(yaml)); }
    void run(float game_seconds) { driver().run_seconds(game_seconds / GameManager::normal_speed); }
};
