/*
 * Ties textures, framebuffers and shader programs to the lifetime of C++ objects, and turns a
 * driver's refusal to compile, link or draw into a std::runtime_error. Pixels go up through
 * Texture::write and come back through Target::read, which turns GL's bottom-up rows into Bitmap's
 * top-down ones. Creating a texture or target, writing and reading change the current bindings and
 * don't restore them.
 */
#include "engine/render/backend/gl.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine::gl {
namespace {

bool draws_in_software() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void attach(GLuint program, GLenum stage, const char* body, std::string_view variant) {
    // GLSL wants #version ahead of everything else, so the header is joined on here and the bodies
    // carry none. The variant RICH becomes "#define RICH", which the body's #ifdef lines then
    // test.
    const std::string source = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n"
                                           "precision highp int;\n{}",
                                           variant, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("the graphics driver refuses the shader {}: {}", variant, log));
    }
    glAttachShader(program, shader);
    // This only marks the shader for deletion; GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

} // namespace

Texture::Texture(glm::ivec2 size, int levels) : size_(size), levels_(levels) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // The storage is immutable: size and levels are fixed from here on, and write() can only
    // replace pixels inside it.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    // Blending two reductions doubles what a pixel costs in software.
    const GLint reduction = draws_in_software() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? reduction : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::write(int level, glm::ivec2 corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, id_);
    // The bitmap's top row lands at the corner's own y, so within the written area v grows
    // downwards. With four bytes a pixel, rows of any width meet GL's default alignment.
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

Target::Target(glm::ivec2 size) : texture_(size, 1) {
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("the graphics driver cannot draw {} x {} pixels", size.x, size.y));
}

Target::~Target() {
    glDeleteFramebuffers(1, &id_);
}

Bitmap Target::read() const {
    Bitmap bitmap(texture_.size());
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    // GL counts rows from the bottom: for a height of 3, bitmap row 0 comes from GL row 2 and row
    // 2 from GL row 0.
    for (int y = 0; y < bitmap.size.y; ++y)
        glReadPixels(0, bitmap.size.y - 1 - y, bitmap.size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.at(0, y));
    // The result is opaque, whatever alpha the drawing left behind.
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

// A change of size destroys the old target first, so its pixels and references to its texture are
// lost. If the new one cannot be made, the optional stays empty.
void fit(std::optional<Target>& target, glm::ivec2 size) {
    if (!target || target->texture().size() != size) target.emplace(size);
}

Program::Program(const char* vertex_source, const char* fragment_source, std::string_view variant)
    : id_(glCreateProgram()) {
    attach(id_, GL_VERTEX_SHADER, vertex_source, variant);
    attach(id_, GL_FRAGMENT_SHADER, fragment_source, variant);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("the graphics driver cannot link the shader {}", variant));
}

Program::~Program() {
    glDeleteProgram(id_);
}

} // namespace engine::gl
