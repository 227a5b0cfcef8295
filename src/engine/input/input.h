#pragma once

#include "engine/input/keys.h"

#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <vector>

// What the game reads. Everything here holds still for a whole frame.
// Positions are window pixels from the bottom left corner, y up.
namespace engine::input {

// Named controls, fed by every device alike. An unknown name is an error.
//   In a stage: axes "Move" and "Jump"; buttons "Change" and "Pause"; buttons "Skill0" to "Skill4", each with its
//   aiming axes ("Skill0X", "Skill0Y", y up), which read 0 unless the button is held.
//   In menus: axes "Horizontal" and "Vertical"; buttons "Submit" and "Back".
// Every control can be read both ways: an axis is held while it isn't 0, and a held button reads 1.
float axis(std::string_view name);
bool held(std::string_view name);
bool pressed(std::string_view name);
bool released(std::string_view name);

// Pointer aiming runs from here to the pointer: the game keeps it on the hero.
void set_aim_origin(glm::vec2 position);

bool key_held(Key key);
bool key_pressed(Key key);
bool key_released(Key key);
float pad_value(Pad control);
bool pad_pressed(Pad control);

// A key, pad button, mouse button or finger went down this frame.
bool any_key();

// A finger, or the mouse with its left button.
struct Pointer {
    static constexpr int mouse = -1;

    int id = mouse;
    glm::vec2 position{};
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool cancelled = false; // Released because the window lost the focus.
    bool claimed = false;   // A widget has taken this press.
};

// The mouse first, always; then every finger that is down or was lifted this frame.
std::span<const Pointer> pointers();
glm::vec2 mouse_position();
// Notches that the wheel turned this frame; away from the player is positive.
float wheel();

enum class Device { Keyboard, Pad, Touch };

// What the player used last. The mouse counts as the keyboard.
Device last_device();

// One short rumble of the pad, if there is one.
void vibrate();

struct Binding {
    std::string_view name;
    std::vector<Key> keys;
    std::vector<Key> negative_keys;
    std::vector<Pad> pad;
    std::vector<Pad> negative_pad;
};

// The keys and pad controls behind a name, the main one first.
const Binding& binding(std::string_view name);

} // namespace engine::input
