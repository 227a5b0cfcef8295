/*
 * Finds places on a page by first fit, from the top and then from the left, over one bitset a row
 * in which a set bit is a free cell. Taking and giving back are the same flip of bits, so a place
 * must come back once, with the very corner and size it was taken with.
 */
#include "engine/render/backend/atlas_space.h"

#include <algorithm>

namespace engine {

// Bits beyond a smaller page's side start clear, so no run can cross its right edge.
AtlasSpace::AtlasSpace(int page_side) : free_(page_side / cell, ~Row{} >> (cells - page_side / cell)) {}

std::optional<glm::ivec2> AtlasSpace::take(glm::ivec2 size) {
    const glm::ivec2 span = size / cell;
    for (int top = 0; top + span.y <= int(free_.size()); ++top) {
        // A bit stays set where a free run of the whole width begins, in every row of the height.
        Row fits = free_[top];
        for (int row = 1; row < span.y && fits.any(); ++row) fits &= free_[top + row];
        // The proven run doubles until it reaches the width: for 5 cells the shifts are 1, 2 and
        // 1, proving runs of 2, 4 and 5.
        for (int run = 1; run < span.x && fits.any(); run *= 2) fits &= fits >> std::min(run, span.x - run);
        if (fits.none()) continue;

        int left = 0;
        while (!fits[left]) ++left;
        const glm::ivec2 corner{left * cell, top * cell};
        flip(corner, size);
        return corner;
    }
    return std::nullopt;
}

void AtlasSpace::give_back(glm::ivec2 corner, glm::ivec2 size) {
    flip(corner, size);
}

float AtlasSpace::free_share() const {
    size_t count = 0;
    for (const Row& row : free_) count += row.count();
    return float(count) / float(free_.size() * free_.size());
}

void AtlasSpace::flip(glm::ivec2 corner, glm::ivec2 size) {
    const Row columns = ~Row{} >> (cells - size.x / cell) << (corner.x / cell);
    for (int row = corner.y / cell; row < (corner.y + size.y) / cell; ++row) free_[row] ^= columns;
}

} // namespace engine
