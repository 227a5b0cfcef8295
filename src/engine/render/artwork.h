#pragma once

#include <cstddef>
#include <glm/vec2.hpp>

namespace engine {

struct Bitmap;

/// What can be put in the atlas: a picture or a glyph. It lasts the run, and makes its pixels only when asked.
class Artwork {
public:
    Artwork() = default;
    Artwork(const Artwork&) = delete;
    virtual ~Artwork() = default;

    /// Runs on any thread.
    virtual Bitmap paint() const = 0;
    /// The size of what `paint` makes, known without painting.
    virtual glm::ivec2 painted_size() const = 0;

    const std::size_t id = count_++;

private:
    static inline std::size_t count_ = 0;
};

} // namespace engine
