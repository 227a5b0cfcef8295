#pragma once

// The raw half of input, as the named controls see it. Private to this folder.
namespace engine::input::devices {

void begin_frame();
void reset();

// The mouse moved this frame, or one of its buttons went down.
bool mouse_used();

} // namespace engine::input::devices
