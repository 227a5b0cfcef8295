#pragma once

#include "engine/render/backend/atlas.h"
#include "engine/render/backend/quad.h"

namespace engine {

/// Draws sorted quads in as few calls as their textures and clips allow.
class Batcher {
public:
    explicit Batcher(Atlas& atlas);
    ~Batcher();

    /// Draws into the bound target, within `viewport` (pixels). Returns the number of draw calls.
    int draw(std::span<const QuadRun> runs, std::span<const Quad> quads, const Bounds& viewport);

private:
    /// Each can do what the one before can, at a higher price a pixel.
    enum class Shading { Flat, Textured, Rich };

    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        Pixel color;
        Pixel accent;
        float outer_edge;
    };

    struct Batch {
        Shading shading;
        GLuint texture;
        Bounds clip;
        size_t first_quad;
    };

    void add(const Quad& quad, const Bounds& clip);
    void add_patches(const Quad& quad, const Atlas::Place& place);
    void add_vertices(const Quad& quad, const Bounds& uv);
    void upload();

    Atlas& atlas_;
    std::array<gl::Program, 3> programs_;
    GLuint layout_ = 0;
    GLuint vertex_buffer_ = 0;
    GLuint index_buffer_ = 0;
    size_t indexed_quads_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

/// Limits drawing and clearing to a box of pixels.
void scissor(const Bounds& pixels);

} // namespace engine
