/*
 * Plants trouble in the game and checks that it is noticed and named in the message of the
 * failure. Bad values, a broken pose and a throwing component are left for the monkey command to
 * run into. Slow growth of memory and of objects is shown to a watchdog that the tests own and
 * call after each frame.
 */
#include "playtest/monkey/watchdog.h"
#include "support/game_test.h"

#include <gmock/gmock.h>
#include <limits>

namespace {

/// Trips a little while in, as a slip deep in the game would.
struct Saboteur : Component {
    // Reaches 0 once and then goes on below it, so the component throws a single time.
    int frames_left = 240;
    void on_frame() override {
        if (--frames_left == 0) throw GameError("the saboteur struck");
    }
};
DESCRIBE(Saboteur)

using Monkey = GameTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Monkey, NamesTheTroubleItMeets) {
    const std::pair<std::string, std::string> troubles[] = {
        {"scene empty \n monkey 70", "a dead end"},
        {"set GameManager.gameData.coinData -5 \n monkey 1", "the coins stand at -5"},
        {"set GameManager.characterSlots.0 {\"coinSpended\": -1} \n monkey 1", "coins spent on a profile stand at -1"},
        {"set GameManager.gameData.keyData -1 \n monkey 1", "the keys stand at -1"},
    };
    for (const auto& [script, trouble] : troubles) {
        EXPECT_THAT([&] { play(script); }, ThrowsMessage<playtest::Failure>(HasSubstr(trouble))) << script;
        // The bad values are still in the running game, so the next script needs a fresh one.
        boot();
    }

    play("scene empty");
    make_object("Drifter")->set_local_position({0, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_THAT([&] { play("monkey 1"); },
                ThrowsMessage<playtest::Failure>(HasSubstr("the pose of Drifter is not a number")));
    boot();

    play("scene empty");
    make_object("Saboteur")->add<Saboteur>();
    // An error thrown inside a frame comes out as a failure that adds the scene, the component and
    // its object.
    EXPECT_THAT([&] { play("monkey 10"); },
                ThrowsMessage<playtest::Failure>(HasSubstr("in scene -1: Saboteur on Saboteur: the saboteur struck")));
}

TEST_F(Monkey, SeesMemoryThatScenesLeaveBehindPileUp) {
    play("scene empty");
    playtest::Watchdog watchdog;
    // Keeps every block until the test ends, so that the memory really stays in use.
    std::vector<std::vector<char>> hoard;
    const auto load_empty_scene = [&](std::size_t leak) {
        // Filling the block with ones writes to all of it; memory that is only reserved might not
        // show up as used.
        if (leak > 0) hoard.emplace_back(leak, char(1));
        scenes::load("empty");
        // One frame more than the watchdog waits after a load, so that it gets to look at each
        // scene.
        for (int frame = 0; frame < playtest::Watchdog::frames_to_settle + 1; ++frame) {
            driver().run_frames();
            watchdog.frame();
        }
    };
    // Once the first scenes have filled the caches, scenes that start in the same memory are fine.
    for (int load = 0; load < 70; ++load) EXPECT_NO_THROW(load_empty_scene(0)) << load;
    const auto leak_on = [&] {
        // Each load leaves 4 MiB behind, up to 240 MiB in all, and the failure may come at any
        // load on the way.
        for (int load = 0; load < 60; ++load) load_empty_scene(std::size_t(4) << 20);
    };
    EXPECT_THAT(leak_on, ThrowsMessage<playtest::Failure>(HasSubstr("memory grows")));
}

TEST_F(Monkey, SeesObjectsThatOutliveTheirScenePileUp) {
    play("scene empty");
    playtest::Watchdog watchdog;
    const auto load_empty_scene = [&] {
        scenes::load("empty");
        for (int frame = 0; frame < playtest::Watchdog::frames_to_settle + 1; ++frame) {
            driver().run_frames();
            watchdog.frame();
        }
    };
    // One load with nothing left behind comes first, as something to compare with.
    load_empty_scene();
    const Ref<Object> leftovers = make_object("Leftovers");
    // The children made below stay with this object when a scene is replaced.
    leftovers->keep_across_scenes();
    const auto leave = [&](int count) {
        while (count-- > 0) make_object("Leftover", &*leftovers);
    };
    // A scene may start with a few more than the last time, as a menu does with a new profile.
    for (int round = 0; round < 2; ++round) {
        leave(120);
        EXPECT_NO_THROW(load_empty_scene());
    }
    // The size of a single rise isn't what counts: 120 more objects pass twice, and then 20 more
    // are enough.
    leave(20);
    EXPECT_THAT(load_empty_scene, ThrowsMessage<playtest::Failure>(HasSubstr("they pile up")));
}

} // namespace
