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
// A finger on the control, as a player taps it on a touch screen.
const Command tap("tap", [](Driver& driver, Line& line) {
    const vec2 point = inspection::press_point(line.word());
    input::feed::touch(1, point, input::feed::Touch::Down);
    driver.run_frames();
    input::feed::touch(1, point, input::feed::Touch::Up);
    driver.run_frames();
});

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

/// The flaws at every shape that the script has named, each with its shape; the screen is given its own back.
std::vector<std::string> flaws_at_every_shape(Driver& driver) {
    if (driver.shapes.empty()) return inspection::flaws();
    const glm::ivec2 own = screen::size();
    std::vector<std::string> all;
    for (const glm::ivec2 shape : driver.shapes) {
        screen::set_size(shape);
        driver.run_frames(2);
        for (const std::string& flaw : inspection::flaws())
            all.push_back(fmt::format("at {} x {}: {}", shape.x, shape.y, flaw));
    }
    screen::set_size(own);
    driver.run_frames(2);
    return all;
}

void check_legible(Driver& driver) {
    if (const auto flaws = flaws_at_every_shape(driver); !flaws.empty())
        throw Failure("the screen has flaws:" + indented(flaws));
}

const Command legible("legible", [](Driver& driver, Line&) { check_legible(driver); });

/// As `check_legible`, for a reader: a line that comes on with a flourish (popping in from larger than the screen)
/// is given a second to settle, and only what is still wrong then fails.
void check_settled(Driver& driver) {
    const std::vector<std::string> first = flaws_at_every_shape(driver);
    if (first.empty()) return;
    driver.run_seconds(1);
    std::vector<std::string> lasting;
    for (const std::string& flaw : flaws_at_every_shape(driver))
        if (std::ranges::find(first, flaw) != first.end()) lasting.push_back(flaw);
    if (!lasting.empty()) throw Failure("the screen has flaws:" + indented(lasting));
}

// `shapes 1920 1080 2520 1080`: from now on `legible`, and `read by`, look at each of these in turn; `shapes` alone
// goes back to the shape of the moment, and `read by` to reading alone.
const Command shapes("shapes", [](Driver& driver, Line& line) {
    driver.shapes.clear();
    while (!line.empty()) {
        const int width = line.whole();
        driver.shapes.push_back({width, line.whole()});
    }
});

// `read by keys|pad|touch until "TEXT" [SECONDS]`: as a reader goes through a story on that device alone, a press
// each second until a text shows. Once `shapes` has named some, each line that it passes is looked at in each, as
// `legible` does, but what a line's entrance puts wrong for a moment is given a second to come right. Keys press Space,
// the pad its south button, and a finger taps the middle of the screen, above where the answers of a question stand.
const Command read_by("read by", [](Driver& driver, Line& line) {
    std::function<void(bool down)> press;
    if (line.take("keys"))
        press = [](bool down) { input::feed::key(Key::Space, down); };
    else if (line.take("pad"))
        press = [](bool down) { input::feed::pad(Pad::South, down ? 1.f : 0.f); };
    else if (line.take("touch"))
        press = [](bool down) {
            const vec2 size(screen::size());
            input::feed::touch(1, {size.x / 2, size.y * 0.75f},
                               down ? input::feed::Touch::Down : input::feed::Touch::Up);
        };
    else
        throw Failure("expected keys, pad or touch");
    if (!line.take("until")) throw Failure("expected until");
    const std::string wanted = line.word();
    const float patience = line.empty() ? Driver::usual_patience : line.number();
    for (float waited = 0; !shows(wanted); waited += 1) {
        if (waited >= patience)
            throw Failure("it didn't show; the screen reads:" + indented(inspection::visible_texts()));
        if (!driver.shapes.empty()) check_settled(driver);
        press(true);
        driver.run_frames();
        press(false);
        if (driver.run_until([&] { return shows(wanted); }, 1)) break;
    }
});

} // namespace
} // namespace playtest
