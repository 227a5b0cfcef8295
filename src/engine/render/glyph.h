#pragma once

#include <cstdint>
#include <span>

namespace engine {

class Artwork;

/// A letter's distance field, as DrawList::glyph takes it.
struct Glyph {
    const Artwork* artwork = nullptr;
};

/// One byte a pixel, top row first: 128 on the letter's edge, more inside. Needs no display; kept for the run.
Glyph add_glyph(int width, int height, std::span<const std::uint8_t> distances);

} // namespace engine
