#pragma once

#include "engine/input/keys.h"

#include <functional>
#include <glm/vec2.hpp>

// Where devices report, whether real or scripted. Reports queue up and show from the next frame on. A control changes
// at most once a frame, so a press and its release that fall between two frames are both seen.
namespace engine::input::feed {

void key(Key key, bool down);
void pad(Pad control, float value);
void mouse(glm::vec2 position);
void wheel(float notches);

enum class Touch { Down, Move, Up };
void touch(int finger, glm::vec2 position, Touch phase);

// Both let go of whatever was held.
void pad_unplugged();
void focus_lost();

// Who answers `input::vibrate`; may be empty.
void set_rumble(std::function<void()> rumble);

} // namespace engine::input::feed

namespace engine::input {

// The first step of a frame: takes in the reports, lets the widgets answer, and settles the named controls.
void begin_frame();

// Forgets all that is held or queued.
void reset();

} // namespace engine::input
