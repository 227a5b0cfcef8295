#pragma once

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

/// A system window with a current OpenGL ES 3.0 context. Throws std::runtime_error, in words for the player,
/// when the machine has neither.
class GlWindow {
public:
    enum class Kind { Windowed, FullScreen, Offscreen };

    GlWindow(const char* title, glm::ivec2 size, Kind kind);
    GlWindow(const GlWindow&) = delete;
    ~GlWindow() { close(); }

    SDL_Window* handle() const { return window_; }

private:
    [[noreturn]] void fail(const char* what);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
