/*
 * Draws a frame into a target that is fitted to the screen's size at each call, and can read it
 * back as a bitmap. The window and renderer are made on first use.
 */
#include "engine/platform/screen.h"
#include "engine/render/backend/gl.h"
#include "engine/render/backend/gl_window.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

struct Offscreen {
    // Declared first, so that it exists before the renderer is constructed.
    GlWindow window{"", {16, 16}, GlWindow::Kind::Offscreen};
    Renderer renderer;
    std::optional<gl::Target> target;
};

Offscreen& offscreen() {
    // Never destroyed: at exit the driver may be gone before this is.
    static Offscreen* const instance = new Offscreen;
    return *instance;
}

} // namespace

int draw_offscreen() {
    gl::fit(offscreen().target, screen::size());
    const int draw_calls = offscreen().renderer.draw(offscreen().target->id(), 0);
    // Waits until the drawing is complete, not just queued.
    glFinish();
    return draw_calls;
}

Bitmap screenshot() {
    draw_offscreen();
    return offscreen().target->read();
}

void save_screenshot(const std::string& png_file) {
    save_png(screenshot(), png_file);
}

} // namespace engine
