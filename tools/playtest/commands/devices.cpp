// Commands that stand in for the player's hands. Each runs the frame in which the game notices it.

#include "engine/input/feed.h"
#include "engine/platform/screen.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using namespace engine;
namespace feed = input::feed;

constexpr float tap_seconds = 0.05f;

/// Scripts count pixels as screenshots do, from the top left.
vec2 take_position(Line& line) {
    // Read in a statement of its own because x comes first on the line. On a screen 720 high, a y
    // of 100 becomes 620.
    const float x = line.number();
    return {x, float(screen::size().y) - line.number()};
}

/// "down", "up", or with neither a tap.
void work_button(Driver& driver, Line& line, const std::function<void(bool down)>& set) {
    if (line.empty()) {
        set(true);
        // Time has to pass between the two calls, or the press would be undone before any frame
        // had run with it.
        driver.run_seconds(tap_seconds);
        set(false);
    } else if (line.take("down")) {
        set(true);
    } else if (line.take("up")) {
        set(false);
    } else {
        throw Failure("expected down or up");
    }
    driver.run_frames();
}

// Relies on the controls being numbered from 0 to count - 1 without gaps, since a failure lists
// them all by index.
template <class Control> Control take_named(Line& line, std::optional<Control> (*find)(std::string_view), int count) {
    const std::string name = line.word();
    if (const auto control = find(name)) return *control;
    std::string names;
    for (int index = 0; index < count; ++index) names += fmt::format(" {}", name_of(Control(index)));
    throw Failure(fmt::format("'{}' is not one of:{}", name, names));
}

const Command key("key", [](Driver& driver, Line& line) {
    const Key key = take_named(line, key_named, key_count);
    work_button(driver, line, [&](bool down) { feed::key(key, down); });
});

const Command pad("pad", [](Driver& driver, Line& line) {
    const Pad control = take_named(line, pad_named, pad_count);
    // A button is worked as 1 or 0. Anything else is read as a number, so "0.5" sets the control
    // halfway and nothing here sets it back.
    if (line.empty() || line.peek() == "down" || line.peek() == "up")
        return work_button(driver, line, [&](bool down) { feed::pad(control, down ? 1 : 0); });
    feed::pad(control, line.number());
    driver.run_frames();
});

const Command pointer("pointer", [](Driver& driver, Line& line) {
    feed::mouse(take_position(line));
    // A position alone only moves the pointer, so unlike a key it is never tapped: a click takes
    // "down" and then "up".
    if (line.empty()) return driver.run_frames();
    work_button(driver, line, [](bool down) { feed::key(Key::Mouse0, down); });
});

const Command touch("touch", [](Driver& driver, Line& line) {
    const int finger = line.whole();
    // Needed for "up" as well, since the position is read before the word that says what the
    // finger does.
    const vec2 position = take_position(line);
    if (line.take("down"))
        feed::touch(finger, position, feed::Touch::Down);
    else if (line.take("move"))
        feed::touch(finger, position, feed::Touch::Move);
    else if (line.take("up"))
        feed::touch(finger, position, feed::Touch::Up);
    else
        throw Failure("expected down, move or up");
    driver.run_frames();
});

} // namespace
} // namespace playtest
