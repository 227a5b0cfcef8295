#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

/// What the game may ask of the display. It all works without a window, which follows these settings if there is one.
namespace engine::screen {

/// In pixels, which count from the bottom left.
glm::ivec2 size();
/// Reports the size of what is drawn on: for the window and for runs without one.
void set_size(glm::ivec2 pixels);

/// Remembered between runs; on at the first launch.
bool full_screen();
void set_full_screen(bool on);
/// Leaves full screen for a window of that size.
void set_windowed(glm::ivec2 size);

void set_vsync(bool on);
/// Drawn frames a second; 0 for no limit. The game's own frames don't depend on it.
void set_frame_cap(int frames);
void show_cursor(bool shown);

/// Frames drawn since launch.
std::uint64_t drawn_frames();

/// Ends the program once this frame is over.
void quit();
bool quit_requested();

} // namespace engine::screen
