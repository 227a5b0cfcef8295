// Commands that read the screen and work its controls.

#include "engine/input/feed.h"
#include "engine/platform/screen.h"
#include "engine/ui/focus.h"
#include "engine/ui/inspection.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using namespace engine;

std::string indented(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n    " + line;
    return text;
}

bool shows(const std::string& wanted) {
    return std::ranges::any_of(inspection::visible_texts(),
                               [&](const std::string& text) { return text.find(wanted) != text.npos; });
}

void press(Driver& driver, const std::string& text_or_path) {
    input::feed::mouse(inspection::press_point(text_or_path));
    input::feed::key(Key::Mouse0, true);
    // One frame only, so that a control that is still sliding in stays under the pointer.
    driver.run_frames();
    input::feed::key(Key::Mouse0, false);
    driver.run_frames();
}

const Command click("click", [](Driver& driver, Line& line) { press(driver, line.word()); });

// As a player answers what the game has drawn by lot: clicks the control if it is shown, else goes on.
const Command click_if("click if", [](Driver& driver, Line& line) {
    if (const std::string control = line.word(); inspection::shows_control(control)) press(driver, control);
});

const Command texts("texts", [](Driver& driver, Line&) {
    for (const std::string& text : inspection::visible_texts()) driver.print(text);
});

const Command until_text("until text", [](Driver& driver, Line& line) {
    const std::string wanted = line.word();
    if (!driver.run_until([&] { return shows(wanted); }, line.empty() ? Driver::usual_patience : line.number()))
        throw Failure("it didn't show; the screen reads:" + indented(inspection::visible_texts()));
});

// As a reader goes through a story: a tap of Space each second, until a text shows. The tap comes after the look, so
// that what shows is never pressed by it.
const Command read_until("read until", [](Driver& driver, Line& line) {
    const std::string wanted = line.word();
    const float patience = line.empty() ? Driver::usual_patience : line.number();
    for (float waited = 0; !shows(wanted); waited += 1) {
        if (waited >= patience)
            throw Failure("it didn't show; the screen reads:" + indented(inspection::visible_texts()));
        input::feed::key(Key::Space, true);
        driver.run_frames();
        input::feed::key(Key::Space, false);
        if (driver.run_until([&] { return shows(wanted); }, 1)) break;
    }
});

const Command focus_command("focus", [](Driver& driver, Line& line) {
    const std::string holder = focus::current() ? focus::current()->path() : "nothing";
    if (line.empty()) return driver.print(holder);
    if (!inspection::has_focus(line.word())) throw Failure("the focus is on " + holder);
});

const Command size("size", [](Driver& driver, Line& line) {
    const int width = line.whole();
    screen::set_size({width, line.whole()});
    driver.run_frames();
});

const Command legible("legible", [](Driver&, Line&) {
    if (const auto flaws = inspection::flaws(); !flaws.empty())
        throw Failure("the screen has flaws:" + indented(flaws));
});

} // namespace
} // namespace playtest
