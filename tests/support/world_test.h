#pragma once

#include "engine/content/library.h"
#include "game/prelude.h"

#include <gtest/gtest.h>

/// A test in an empty world. Any engine error that the test doesn't take fails it.
class WorldTest : public testing::Test {
protected:
    WorldTest() { world::reset(); }
    ~WorldTest() override {
        world::reset();
        for (const std::string& error : take_errors()) ADD_FAILURE() << error;
    }

    /// Puts an object, written as in a template file, into the world.
    static Ref<Object> spawn(const std::string& yaml) { return clone(content::parse_template(yaml)); }

    static void run_frames(int count) {
        for (int frame = 0; frame < count; ++frame) world::frame();
    }
    static void run_seconds(float real_seconds) { run_frames(round_to_int(real_seconds * 120)); }
};
