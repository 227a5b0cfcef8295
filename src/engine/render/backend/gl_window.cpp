#include "engine/render/backend/gl_window.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <fmt/format.h>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

// With no display SDL falls back on a driver that shows nothing, and the game would play on unseen.
bool fell_back_on_blind_driver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

} // namespace

GlWindow::GlWindow(const char* title, glm::ivec2 size, Kind kind) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Kind::FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (kind == Kind::Offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls events here, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Without these, the Wayland library would print its own complaint before ours.
    if (!std::getenv("WAYLAND_DISPLAY") && !std::getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Through EGL a missing driver is an error to report; through GLX it ends the program.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display is available");
    if (fell_back_on_blind_driver()) {
        SDL_SetError("neither X11 nor Wayland answers");
        fail("no display is available");
    }

    // Full screen starts at the desktop's size, so that it fills the screen even where no window manager resizes it.
    if (SDL_DisplayMode desktop; kind == Kind::FullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        size = {desktop.w, desktop.h};

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("OpenGL ES 3.0 is not available");
}

void GlWindow::fail(const char* what) {
    const std::runtime_error error(fmt::format("{} ({})", what, SDL_GetError()));
    close();
    throw error;
}

void GlWindow::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace engine
