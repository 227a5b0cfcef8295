// The named controls: what keys, pads and on-screen widgets together mean to the game.

#include "engine/input/devices.h"
#include "engine/input/feed.h"
#include "engine/input/input.h"
#include "engine/input/on_screen.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

namespace engine::input {
namespace {

// Pad values weaker than this read as 0 in named controls. The skill aim reads the right stick
// without it.
constexpr float dead_zone = 0.25f;

// Decides when begin_frame settles a control: Menu before the widget pass, Stage and Skill after
// it.
enum class Kind { Menu, Stage, Skill };

struct Control {
    Kind kind;
    Binding binding;
    float value = 0;
    float before = 0;
    // Written by on-screen widgets; it stays until they write again or reset runs.
    float screen_value = 0;
    // Skills only.
    bool shown = false;
    bool cancelled = false;
    glm::vec2 aim{};
    glm::vec2 screen_aim{};
};

// Binding pairs the two sides of each device, so the arguments are reordered here.
Control bound(Kind kind, std::string_view name, std::vector<Key> keys, std::vector<Pad> pad,
              std::vector<Key> negative_keys = {}, std::vector<Pad> negative_pad = {}) {
    return {kind, {name, std::move(keys), std::move(negative_keys), std::move(pad), std::move(negative_pad)}};
}

struct State {
    // The list never grows or shrinks after this, so references to its controls stay good until
    // reset. A skill's own name must not end in X or Y, or is_aim would take it for an aim.
    std::vector<Control> controls{
        bound(Kind::Menu, "Horizontal", {Key::Right, Key::D}, {Pad::LeftX, Pad::Right}, {Key::Left, Key::A},
              {Pad::Left}),
        bound(Kind::Menu, "Vertical", {Key::Up, Key::W}, {Pad::LeftY, Pad::Up}, {Key::Down, Key::S}, {Pad::Down}),
        bound(Kind::Menu, "Submit", {Key::Enter, Key::Space}, {Pad::South}),
        bound(Kind::Menu, "Back", {Key::Escape}, {Pad::East}),
        bound(Kind::Stage, "Move", {Key::D}, {Pad::LeftX}, {Key::A}),
        bound(Kind::Stage, "Jump", {Key::Space}, {Pad::South, Pad::LeftTrigger}),
        bound(Kind::Stage, "Change", {Key::R}, {Pad::North}),
        bound(Kind::Stage, "Pause", {Key::Escape}, {Pad::Start}),
        bound(Kind::Skill, "Skill0", {Key::Q, Key::Mouse0}, {Pad::RightTrigger}),
        bound(Kind::Skill, "Skill1", {Key::W}, {Pad::RightBumper}),
        bound(Kind::Skill, "Skill2", {Key::E}, {Pad::LeftBumper}),
        bound(Kind::Skill, "Skill3", {Key::F}, {Pad::Up}),
        bound(Kind::Skill, "Skill4", {Key::G}, {Pad::Down}),
    };
    glm::vec2 aim_origin{};
    // Gives a skill a direction before the player has aimed at all.
    glm::vec2 keyboard_aim{1, 0};
    bool aims_with_pointer = false;
};

State state;
// Kept outside State, so reset doesn't drop it.
void (*widget_pass)() = nullptr;

const world::System each_frame(world::Phase::Input, begin_frame);
const world::System each_run(world::Phase::Reset, reset);

Control& control_named(std::string_view name) {
    for (Control& control : state.controls)
        if (control.binding.name == name) return control;
    throw GameError("no input is named '" + std::string(name) + "'");
}

// "Skill0X" and "Skill0Y" are the two halves of the aim of "Skill0".
bool is_aim(std::string_view name) {
    return name.starts_with("Skill") && (name.ends_with('X') || name.ends_with('Y'));
}
Control& skill_of(std::string_view aim) {
    return control_named(aim.substr(0, aim.size() - 1));
}
int component_of(std::string_view aim) {
    return aim.ends_with('Y') ? 1 : 0;
}

float value_of(Key key) {
    // While a widget has claimed the mouse pointer, its button counts as up here, so one click
    // doesn't also fire Skill0.
    return key_held(key) && !(key == Key::Mouse0 && pointers().front().claimed) ? 1.f : 0.f;
}

// Sticks keep their strength and everything else is all or nothing: at 0.3 a stick gives 0.3, but
// a trigger gives 1.
float value_of(Pad control) {
    const float value = pad_value(control);
    if (std::abs(value) < dead_zone) return 0;
    return is_stick(control) ? value : 1;
}

// Opposite sources cancel out, and several on one side add up past 1, which settle clamps.
float value_of(const auto& positive, const auto& negative) {
    float sum = 0;
    for (const auto source : positive) sum += value_of(source);
    for (const auto source : negative) sum -= value_of(source);
    return sum;
}

float keyboard_value(const Binding& binding) {
    return value_of(binding.keys, binding.negative_keys);
}
float gamepad_value(const Binding& binding) {
    return value_of(binding.pad, binding.negative_pad);
}

// The arrows and the pointer both aim: the one used last has the say.
void follow_keyboard_aim() {
    glm::vec2 direction{value_of(Key::Right) - value_of(Key::Left), value_of(Key::Up) - value_of(Key::Down)};
    if (direction != glm::vec2{}) {
        state.aims_with_pointer = false;
    } else {
        // mouse_used is true only in a frame where the mouse moved or clicked, so the choice is
        // latched until an arrow key is held. The direction is worked out anew each frame and so
        // follows a moving origin.
        state.aims_with_pointer |= devices::mouse_used();
        if (state.aims_with_pointer) direction = mouse_position() - state.aim_origin;
    }
    // A zero vector can't be normalized, so the last aim stands.
    if (direction != glm::vec2{}) state.keyboard_aim = glm::normalize(direction);
}

void settle(Control& control) {
    // Must come before value changes, as pressed and released compare the two.
    control.before = control.value;
    const float sum = keyboard_value(control.binding) + gamepad_value(control.binding) + control.screen_value;
    control.value = std::clamp(sum, -1.f, 1.f);
}

void settle_skill(Control& skill) {
    const bool by_screen = skill.screen_value != 0;
    const bool by_keyboard = keyboard_value(skill.binding) != 0;
    const bool by_pad = gamepad_value(skill.binding) != 0;
    // A widget can use a skill whether or not it is shown; keys and pads need it shown.
    const bool wanted = by_screen || (skill.shown && (by_keyboard || by_pad));

    skill.before = skill.value;
    // Uses the cancelled flag of the frame before. If Mouse1 goes down during a hold, this frame
    // still has value 1 but no aim, and the next has value 0. The flag then stays set until every
    // source lets go, so the same hold can't start the skill again.
    skill.value = wanted && !skill.cancelled ? 1.f : 0.f;
    // A cancelled skill stays held for one frame with no aim, so that its release fires nothing.
    skill.cancelled = skill.cancelled ? by_screen || by_keyboard || by_pad : wanted && key_pressed(Key::Mouse1);

    // The aim is already zero in the frame of release, so code that fires on release needs the aim
    // from the frame before.
    if (skill.value == 0 || skill.cancelled)
        skill.aim = {};
    else if (by_screen)
        skill.aim = skill.screen_aim;
    else if (by_keyboard)
        skill.aim = state.keyboard_aim;
    else
        skill.aim = {pad_value(Pad::RightX), pad_value(Pad::RightY)};
}

} // namespace

// The order matters. Devices apply their reports first, and menu controls settle so that the
// widget pass sees this frame's values. The pass may then claim pointers and set screen values
// before stage and skill controls read them; what it sets on a menu control counts from the next
// frame. The keyboard aim must be ready before settle_skill uses it.
void begin_frame() {
    devices::begin_frame();
    for (Control& control : state.controls)
        if (control.kind == Kind::Menu) settle(control);
    if (widget_pass) widget_pass();
    follow_keyboard_aim();
    for (Control& control : state.controls) {
        if (control.kind == Kind::Stage) settle(control);
        if (control.kind == Kind::Skill) settle_skill(control);
    }
}

void reset() {
    devices::reset();
    state = {};
}

float axis(std::string_view name) {
    return is_aim(name) ? skill_of(name).aim[component_of(name)] : control_named(name).value;
}

bool held(std::string_view name) {
    return control_named(name).value != 0;
}
bool pressed(std::string_view name) {
    // Only a change from 0 counts, so swinging straight from -1 to 1 is no new press.
    return held(name) && control_named(name).before == 0;
}
bool released(std::string_view name) {
    return !held(name) && control_named(name).before != 0;
}
// Uses the coordinates of mouse_position, which it is subtracted from.
void set_aim_origin(glm::vec2 position) {
    state.aim_origin = position;
}
const Binding& binding(std::string_view name) {
    return control_named(name).binding;
}

void on_screen::set_pass(void (*pass)()) {
    widget_pass = pass;
}

// "Skill0Y" sets only the y of that skill's screen aim; the skill isn't held until "Skill0" itself
// is set.
void on_screen::set_axis(std::string_view name, float value) {
    (is_aim(name) ? skill_of(name).screen_aim[component_of(name)] : control_named(name).screen_value) = value;
}

void on_screen::set_button(std::string_view name, bool held) {
    set_axis(name, held ? 1.f : 0.f);
}
void on_screen::set_shown(std::string_view name, bool shown) {
    control_named(name).shown = shown;
}

} // namespace engine::input
