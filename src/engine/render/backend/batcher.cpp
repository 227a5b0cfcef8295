/*
 * Turns sorted quads into one vertex buffer and a list of batches, then issues a draw call for
 * each batch. `draw` first passes all quads through `add`, which finds their place in the atlas,
 * opens a batch when the last one can't take them, and appends four vertices for a quad or for
 * each visible patch of it. The vertices are uploaded only after that, so a batch records just its
 * first quad and ends where the next begins. The index buffer outlives a draw and grows when a
 * draw has more quads than it covers.
 */
#include "engine/render/backend/batcher.h"

#include "engine/render/backend/shaders.h"

#include <cstddef>

namespace engine {
namespace {

// The corners run round the quad, so both triangles share the diagonal from 0 to 2.
constexpr std::array<GLuint, 6> quad_indices{0, 1, 2, 0, 2, 3};

const void* buffer_offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

gl::Program quad_program(const char* variant) {
    return {shaders::quad_vertex, shaders::quad_fragment, variant};
}

} // namespace

void scissor(const Bounds& pixels) {
    // The edges are rounded rather than the size, so boxes that share an edge at 10.4 both put it
    // at 10, with no gap or overlap. OpenGL refuses a negative size, hence the clamp to 0.
    const glm::ivec2 corner = glm::round(pixels.min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

Batcher::Batcher(Atlas& atlas)
    : atlas_(atlas), programs_{quad_program("FLAT"), quad_program("TEXTURED"), quad_program("RICH")} {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(1, &vertex_buffer_);
    glGenBuffers(1, &index_buffer_);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    const auto attribute = [](GLuint location, int components, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        // Whatever isn't a float is normalised: colour bytes from 0 to 255 reach the shader as 0
        // to 1.
        glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex), buffer_offset(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, accent));
    attribute(4, 1, GL_FLOAT, offsetof(Vertex, outer_edge));
}

Batcher::~Batcher() {
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteBuffers(1, &index_buffer_);
    glDeleteVertexArrays(1, &layout_);
}

int Batcher::draw(std::span<const QuadRun> runs, std::span<const Quad> quads, const Bounds& viewport) {
    vertices_.clear();
    batches_.clear();
    for (const QuadRun& run : runs)
        for (const Quad& quad : quads.subspan(run.first, run.end - run.first)) add(quad, run.clip);
    if (batches_.empty()) return 0;
    upload();

    // With premultiplied colours one blend serves both: an additive quad simply has alpha 0.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (size_t index = 0; index < batches_.size(); ++index) {
        const Batch& batch = batches_[index];
        const size_t end = index + 1 < batches_.size() ? batches_[index + 1].first_quad : vertices_.size() / 4;
        programs_[static_cast<int>(batch.shading)].use();
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        scissor({viewport.at(batch.clip.min), viewport.at(batch.clip.max)});
        // The offset is in bytes, 24 for the six indices of a quad: a batch whose first quad is 10
        // starts at byte 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - batch.first_quad) * quad_indices.size()),
                       GL_UNSIGNED_INT, buffer_offset(batch.first_quad * sizeof quad_indices));
    }
    glDisable(GL_BLEND);
    return static_cast<int>(batches_.size());
}

void Batcher::add(const Quad& quad, const Bounds& clip) {
    const Atlas::Place& place = quad.artwork ? atlas_.place_of(*quad.artwork) : atlas_.white();
    const bool rich = quad.outer_edge > 0 || quad.accent.a > 0;
    const Shading shading = rich ? Shading::Rich : quad.artwork ? Shading::Textured : Shading::Flat;
    // A batch also takes quads that need a simpler shading than its own, so plain colour can
    // follow glyphs of the shared page in the same call. A richer quad opens a new batch, which
    // spares the quads before it the higher price.
    if (batches_.empty() || batches_.back().shading < shading || batches_.back().texture != place.texture ||
        batches_.back().clip != clip)
        batches_.push_back({shading, place.texture, clip, vertices_.size() / 4});

    if (quad.boxed && !place.patches.empty())
        add_patches(quad, place);
    else
        add_vertices(quad, place.uv);
}

// Draws only the parts of a large picture that have something in them. Positions are rebuilt from
// points 0, 1 and 3, which holds for a parallelogram with its texture laid straight along the
// sides.
void Batcher::add_patches(const Quad& quad, const Atlas::Place& place) {
    const Bounds source{quad.points[0].uv, quad.points[2].uv};
    const glm::vec3 origin = quad.points[0].position;
    const glm::vec3 across = quad.points[1].position - origin;
    const glm::vec3 up = quad.points[3].position - origin;
    for (const Bounds& patch : place.patches) {
        // A mirrored quad has its source corners swapped, so they are sorted for the overlap. The
        // fraction below is taken from the unsorted source and keeps the mirroring: with x running
        // from 1 to 0, a patch edge at 0.25 lands 0.75 of the way across.
        const Bounds shown = patch.overlap({glm::min(source.min, source.max), glm::max(source.min, source.max)});
        if (shown.empty()) continue;
        Quad part = quad;
        const std::array<glm::vec2, 4> corners = shown.corners();
        for (size_t corner = 0; corner < corners.size(); ++corner) {
            const glm::vec2 along = source.fraction_of(corners[corner]);
            part.points[corner].position = origin + across * along.x + up * along.y;
            part.points[corner].uv = corners[corner];
        }
        add_vertices(part, place.uv);
    }
}

void Batcher::add_vertices(const Quad& quad, const Bounds& uv) {
    for (const Quad::Point& point : quad.points)
        vertices_.push_back({point.position, uv.at(point.uv), point.color, quad.accent, quad.outer_edge});
}

void Batcher::upload() {
    // The vertex array remembers its index buffer, so binding it is enough for the index upload
    // below; the binding of the vertex buffer isn't part of it and must be made again.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    if (vertices_.size() / 4 <= indexed_quads_) return;

    // At four vertices a quad, half their count is twice the quads: a draw of 100 indexes 200, and
    // the indices are rebuilt only when a draw exceeds that.
    indexed_quads_ = vertices_.size() / 2;
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexed_quads_; ++quad)
        for (GLuint corner : quad_indices) indices.push_back(quad * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

} // namespace engine
