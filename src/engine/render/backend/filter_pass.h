#pragma once

#include "engine/render/backend/gl.h"

#include <glm/vec3.hpp>
#include <map>

namespace engine {

/// Draws a finished picture over the bound viewport through one of the full-screen shaders.
class FilterPass {
public:
    struct Settings {
        /// A variant of shaders::filter_fragment.
        std::string_view variant;
        glm::vec3 glitch{0};
    };

    FilterPass();
    ~FilterPass();

    void draw(const gl::Texture& picture, const Settings& settings, float seconds);

private:
    GLuint layout_ = 0;
    std::map<std::string_view, gl::Program> programs_;
};

} // namespace engine
