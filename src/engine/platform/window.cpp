/*
 * Runs the game in a window: each round reads input, plays as many fixed-length frames as the
 * elapsed time allows, draws once unless minimised, and sleeps to the frame cap. Time too short
 * for a frame carries over in `unplayed`. `measure` reports the window's size to `screen` before
 * the frames are played, and `follow_settings` carries out the game's wishes after drawing.
 */
#include "engine/platform/window.h"

#include "engine/platform/screen.h"
#include "engine/platform/screen_state.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr glm::ivec2 first_size{1280, 720};
constexpr glm::ivec2 smallest_size{320, 180};
// After a longer stall the game loses time, which is kinder than racing ahead.
constexpr double longest_catch_up = 0.1;
constexpr int minimised_frame_cap = 30;

} // namespace

Window::Window(const char* title, bool full_screen)
    : window_(title, first_size, full_screen ? GlWindow::Kind::FullScreen : GlWindow::Kind::Windowed),
      devices_(window_.handle()) {
    SDL_SetWindowMinimumSize(window_.handle(), smallest_size.x, smallest_size.y);
    SDL_GL_SetSwapInterval(vsync_);
    measure();
}

void Window::run() {
    double unplayed = 0;
    int drawn_scene = 0;
    Clock::time_point last = Clock::now(), due = last;
    while (!screen::quit_requested()) {
        poll_events();
        measure();
        const Clock::time_point now = Clock::now();
        // If a frame lasted 0.02 seconds, 0.05 would play two and leave 0.01, and the renderer
        // would get 0.5, half a frame.
        unplayed = std::min(unplayed + Seconds(now - std::exchange(last, now)).count(), longest_catch_up);
        for (; unplayed >= timing::frame_length && !screen::quit_requested(); unplayed -= timing::frame_length)
            world::frame();

        const bool minimised = SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_MINIMIZED;
        if (!minimised) {
            renderer_.draw(0, float(unplayed / timing::frame_length));
            SDL_GL_SwapWindow(window_.handle());
            ++screen::state().drawn_frames;
        }
        // The time that a scene takes to load is not played.
        if (std::exchange(drawn_scene, scenes::loads()) != scenes::loads()) last = Clock::now();
        follow_settings();

        const int cap = minimised ? minimised_frame_cap : screen::state().frame_cap;
        if (cap <= 0) continue;
        // Counting from the last due time evens out small delays. After a long one `due` is pulled
        // up to now, so no burst of drawing follows.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / cap)), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::poll_events() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL turns SIGINT and SIGTERM into this event too.
        if (event.type == SDL_QUIT) screen::quit();
        devices_.handle(event);
    }
}

void Window::follow_settings() {
    screen::State& state = screen::state();
    SDL_Window* window = window_.handle();
    // `exchange` takes the wish out, so it is tried once even if SDL refuses. This goes before the
    // size, which is meant for the window after full screen is left.
    if (const auto full_screen = std::exchange(state.wanted_full_screen, {}))
        if (SDL_SetWindowFullscreen(window, *full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            log_warning(std::string("cannot change the screen mode: ") + SDL_GetError());
    if (const auto size = std::exchange(state.wanted_size, {})) {
        SDL_SetWindowSize(window, size->x, size->y);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (std::exchange(vsync_, state.vsync) != state.vsync) SDL_GL_SetSwapInterval(vsync_);
    SDL_ShowCursor(state.cursor);
}

void Window::measure() {
    glm::ivec2 pixels;
    // The drawable size is in pixels, which on dense displays can exceed the window's own units.
    SDL_GL_GetDrawableSize(window_.handle(), &pixels.x, &pixels.y);
    screen::set_size(pixels);
}

} // namespace engine
