/*
 * Holds the one `State` that the game's requests and the window share. Setters mostly record a
 * wish there for the window to pick up, so they need no window themselves. Full screen is also
 * kept in the store, and `full_screen` reads it from there.
 */
#include "engine/platform/screen.h"

#include "engine/platform/screen_state.h"
#include "engine/platform/store.h"

#include <glm/common.hpp>

namespace engine::screen {
namespace {

constexpr const char* full_screen_key = "FullScreen";

// A new run starts with the settings of a launch, on the same screen.
const world::System relaunch(world::Phase::Reset, [] { state() = {.size = size()}; });

} // namespace

State& state() {
    static State state;
    return state;
}

glm::ivec2 size() {
    return state().size;
}
void set_size(glm::ivec2 pixels) {
    // At least 1 each way, so that dividing by the size never meets a zero.
    state().size = glm::max(pixels, 1);
}
bool full_screen() {
    return store::get_int(full_screen_key, 1) != 0;
}

void set_full_screen(bool on) {
    store::set_int(full_screen_key, on);
    state().wanted_full_screen = on;
}

void set_windowed(glm::ivec2 size) {
    set_full_screen(false);
    state().wanted_size = size;
}

void set_vsync(bool on) {
    state().vsync = on;
}
void set_frame_cap(int frames) {
    state().frame_cap = frames;
}
void show_cursor(bool shown) {
    state().cursor = shown;
}
std::uint64_t drawn_frames() {
    return state().drawn_frames;
}
void quit() {
    state().quit = true;
}
bool quit_requested() {
    return state().quit;
}

} // namespace engine::screen
