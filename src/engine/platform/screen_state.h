#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

namespace engine::screen {

/// What passes between the functions of screen.h and the window.
struct State {
    glm::ivec2 size{1280, 720};
    /// Changes that the window has yet to make.
    std::optional<bool> wanted_full_screen;
    std::optional<glm::ivec2> wanted_size;
    bool vsync = false;
    int frame_cap = 120;
    bool cursor = true;
    std::uint64_t drawn_frames = 0;
    bool quit = false;
};

State& state();

} // namespace engine::screen
