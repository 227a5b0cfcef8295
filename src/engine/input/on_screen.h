#pragma once

#include <string_view>

// How widgets and on-screen controls take part in input.
namespace engine::input::on_screen {

// `pass` runs once a frame, when the pointers and the menu controls are up to date and the stage controls not yet,
// so that what it claims and sets counts in the same frame.
void set_pass(void (*pass)());

// Takes a pointer's press for a widget until it is let go: it is then no skill press.
void claim(int pointer_id);

// These hold until they are set again.
void set_axis(std::string_view name, float value);
void set_button(std::string_view name, bool held);

// A skill's keys and pad buttons work only while its stick is shown; at first none is. Other names ignore this.
void set_shown(std::string_view name, bool shown);

} // namespace engine::input::on_screen
