#pragma once

#include "engine/render/backend/bitmap.h"

#include <GLES3/gl3.h>
#include <optional>
#include <string_view>

/// Owners of OpenGL objects. They need a current context for as long as they live.
namespace engine::gl {

class Texture {
public:
    Texture(glm::ivec2 size, int levels);
    Texture(const Texture&) = delete;
    ~Texture();

    void write(int level, glm::ivec2 corner, const Bitmap& bitmap);
    GLuint id() const { return id_; }
    glm::ivec2 size() const { return size_; }
    int levels() const { return levels_; }

private:
    GLuint id_ = 0;
    glm::ivec2 size_;
    int levels_;
};

/// A texture to draw into.
class Target {
public:
    explicit Target(glm::ivec2 size);
    ~Target();

    Bitmap read() const;
    GLuint id() const { return id_; }
    const Texture& texture() const { return texture_; }

private:
    Texture texture_;
    GLuint id_ = 0;
};

/// Makes the target anew unless it has that size.
void fit(std::optional<Target>& target, glm::ivec2 size);

class Program {
public:
    Program(const char* vertex_source, const char* fragment_source, std::string_view variant);
    Program(const Program&) = delete;
    ~Program();

    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

} // namespace engine::gl
