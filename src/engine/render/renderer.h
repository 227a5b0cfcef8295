#pragma once

#include <memory>
#include <string>

namespace engine {

struct Bitmap;

/// Draws the running world. Needs a current OpenGL context for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws one picture of screen::size() into a framebuffer (0 is the window's), `frame_fraction` of a game frame
    /// after the last one. The first of a scene loads its pictures. Returns the number of draw calls.
    int draw(unsigned framebuffer, float frame_fraction);

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

/// For runs without a window: the first call opens an unseen OpenGL context. They throw std::runtime_error.
/// `draw_offscreen` waits for the picture to be complete, and returns the number of draw calls.
int draw_offscreen();
Bitmap screenshot();
void save_screenshot(const std::string& png_file);

} // namespace engine
