#pragma once

#include "engine/input/system_devices.h"
#include "engine/render/backend/gl_window.h"
#include "engine/render/renderer.h"

namespace engine {

/// The game's window and its real-time loop. Throws std::runtime_error when there is no display or no OpenGL.
class Window {
public:
    Window(const char* title, bool full_screen);

    /// Plays and draws until the window is closed, SIGINT or SIGTERM arrives, or the game quits.
    void run();

private:
    void poll_events();
    void follow_settings();
    void measure();

    GlWindow window_;
    input::SystemDevices devices_;
    Renderer renderer_;
    bool vsync_ = false;
};

} // namespace engine
