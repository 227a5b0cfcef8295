/*
 * Keeps the distance fields of letters for the whole run and hands them out as artwork. add_glyph
 * copies the bytes into a DistanceField, and the Glyph it returns merely points there.
 */
#include "engine/render/glyph.h"

#include "engine/render/artwork.h"
#include "engine/render/backend/bitmap.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace engine {
namespace {

class DistanceField : public Artwork {
public:
    DistanceField(glm::ivec2 size, std::span<const std::uint8_t> distances)
        : size_(size), distances_(distances.begin(), distances.end()) {}

    Bitmap paint() const override {
        Bitmap bitmap(size_);
        std::ranges::transform(distances_, bitmap.pixels.begin(), [](std::uint8_t value) { return Pixel{value}; });
        return bitmap;
    }
    glm::ivec2 painted_size() const override { return size_; }

private:
    glm::ivec2 size_;
    std::vector<std::uint8_t> distances_;
};

// A deque, because adding at its end leaves the existing elements in place; a vector would move
// them and break the pointers held by glyphs.
std::deque<DistanceField>& fields() {
    static std::deque<DistanceField> made;
    return made;
}

} // namespace

Glyph add_glyph(int width, int height, std::span<const std::uint8_t> distances) {
    // A letter without area gets a null artwork and is not listed by all_glyphs.
    if (width <= 0 || height <= 0) return {};
    // Widened before multiplying, so that large sizes don't overflow an int.
    if (distances.size() != static_cast<size_t>(width) * height)
        throw std::invalid_argument("a glyph's distance field doesn't match its size");
    return {&fields().emplace_back(glm::ivec2{width, height}, distances)};
}

std::vector<const Artwork*> all_glyphs() {
    std::vector<const Artwork*> artworks;
    for (const DistanceField& field : fields()) artworks.push_back(&field);
    return artworks;
}

} // namespace engine
