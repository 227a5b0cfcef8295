// Commands that let time pass and change scenes.

#include "engine/content/library.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using namespace engine;

const Command wait("wait", [](Driver& driver, Line& line) { driver.run_seconds(line.number()); });

const Command restart("restart", [](Driver& driver, Line&) { driver.restart(); });

const Command scene("scene", [](Driver& driver, Line& line) {
    driver.finish_booting();
    if (line.peek().find_first_not_of("-0123456789") == std::string::npos)
        scenes::load(line.whole());
    else
        scenes::load(line.word());
    driver.run_frames();
});

const Command get_scene("get scene", [](Driver& driver, Line&) { driver.print(std::to_string(scenes::current())); });

const Command expect_scene("expect scene", [](Driver&, Line& line) {
    if (line.whole() != scenes::current()) throw Failure(fmt::format("the scene is {}", scenes::current()));
});

const Command until_scene("until scene", [](Driver& driver, Line& line) {
    const int index = line.whole();
    // A scene that doesn't exist is never reached, so asking for it has to do.
    const auto reached = content::scene_name(index).empty() ? scenes::requested : scenes::current;
    if (!driver.run_until([&] { return reached() == index; }, line.empty() ? Driver::usual_patience : line.number()))
        throw Failure(fmt::format("the scene is still {}", scenes::current()));
});

} // namespace
} // namespace playtest
