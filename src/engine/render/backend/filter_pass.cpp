/*
 * Runs a finished picture through a full-screen shader, building a variant's program on its first
 * use and keeping it for later draws.
 */
#include "engine/render/backend/filter_pass.h"

#include "engine/render/backend/shaders.h"

namespace engine {

FilterPass::FilterPass() {
    glGenVertexArrays(1, &layout_);
}

FilterPass::~FilterPass() {
    glDeleteVertexArrays(1, &layout_);
}

void FilterPass::draw(const gl::Texture& picture, const Settings& settings, float seconds) {
    // The map's key is a view, not a copy of the text, so the characters of a variant's name must
    // outlive this pass.
    const gl::Program& program =
        programs_.try_emplace(settings.variant, shaders::filter_vertex, shaders::filter_fragment, settings.variant)
            .first->second;
    program.use();
    glUniform2f(program.uniform("size"), picture.size().x, picture.size().y);
    glUniform1f(program.uniform("time"), seconds);
    glUniform3f(program.uniform("glitch"), settings.glitch.x, settings.glitch.y, settings.glitch.z);
    glBindTexture(GL_TEXTURE_2D, picture.id());
    glBindVertexArray(layout_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace engine
