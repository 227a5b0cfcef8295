#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

/// The game's one typeface. Every length is in ems, with y up from the baseline.
namespace engine::font {

/// How far a distance field reaches to either side of a glyph's edge.
inline constexpr float field_reach = 1.0f / 6;

/// One byte a pixel, top row first: 128 on the edge, more inside, 0 at `field_reach` outside.
struct DistanceField {
    glm::ivec2 pixels{0};
    std::vector<std::uint8_t> distances;
    glm::vec2 min{0};
    glm::vec2 max{0};
};

bool has_glyph(char32_t character);
float advance(char32_t character);
float cap_height();
DistanceField distance_field(char32_t character);

} // namespace engine::font
