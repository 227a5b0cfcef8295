/*
 * Translates how the touch controls are held into named on-screen axes. Each call of
 * feed_touch_controls first zeroes what the previous call set, then lets every interactable
 * control report through feed, which adds up values given under the same name in `sums`. A control
 * that stops reporting therefore lets go by itself.
 */
#include "engine/ui/touch_controls.h"

#include "engine/input/input.h"
#include "engine/input/on_screen.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

constexpr vec2 pad_dead_zone{0.12f, 0.3f};

// What this frame's controls have said so far. Two of them may share a name.
std::map<std::string, float> sums;
std::vector<std::string> shown;

void feed(const std::string& name, float value) {
    if (value == 0) return;
    // Two controls of one name add up: 1 and -1 cancel out.
    input::on_screen::set_axis(name, sums.contains(name) ? sums[name] + value : value);
    sums[name] += value;
}

} // namespace

DESCRIBE_DERIVED(TouchControl, Control)
DESCRIBE_DERIVED(TouchButton, TouchControl, button)
DESCRIBE_DERIVED(TouchStick, TouchControl, button, knob, knob_travel)
DESCRIBE_DERIVED(TouchPad, TouchControl, horizontal_axis, vertical_axis, reads_vertical)

void TouchControl::on_drag(vec2 point) {
    // A point at 0.75 of the width gives 0.75 * 2 - 1 = 0.5.
    push_ = area_of(*this).fraction_of(point) * 2.f - 1.f;
}

void TouchButton::report() const {
    feed(button, held());
}

void TouchStick::report() const {
    // Only a push longer than 1 is shortened: a corner at (1, 1) becomes about (0.71, 0.71), while
    // (0.5, 0) stays as it is.
    const vec2 aim = push() / std::max(glm::length(push()), 1.f);
    input::on_screen::set_shown(button, true);
    shown.push_back(button);
    feed(button, held());
    feed(button + "X", aim.x);
    feed(button + "Y", aim.y);
}

void TouchStick::on_after_frame() {
    if (knob) knob->set_local_position(vec2(input::axis(button + "X"), input::axis(button + "Y")) * knob_travel);
}

void TouchPad::report() const {
    // The difference of two comparisons gives -1, 0 or 1, and a push of exactly 0.12 still reads
    // 0.
    feed(horizontal_axis, (push().x > pad_dead_zone.x) - (push().x < -pad_dead_zone.x));
    feed(vertical_axis, reads_vertical && push().y > pad_dead_zone.y);
}

void feed_touch_controls() {
    // exchange empties the map before the controls report, so this frame's sums start from
    // nothing.
    for (const auto& [name, value] : std::exchange(sums, {})) input::on_screen::set_axis(name, 0);
    for (const std::string& name : std::exchange(shown, {})) input::on_screen::set_shown(name, false);
    each<TouchControl>([](TouchControl& control) {
        if (control.interactable) control.guarded([&] { control.report(); });
    });
}

} // namespace engine
