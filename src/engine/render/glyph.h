#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Artwork;

/// A letter's distance field, as DrawList::glyph takes it.
struct Glyph {
    const Artwork* artwork = nullptr;
};

/// One byte a pixel, top row first: 128 on the letter's edge, more inside. Needs no display; kept for the run.
Glyph add_glyph(int width, int height, std::span<const std::uint8_t> distances);
/// Every glyph added so far, oldest first.
std::vector<const Artwork*> all_glyphs();

} // namespace engine
