#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/text/rich_text.h"

namespace engine {

inline constexpr float no_limit = std::numeric_limits<float>::infinity();

struct TextStyle {
    float size = 40;
    float line_spacing = 1;
    glm::vec2 alignment{0.5f}; // the point of the block that lies at the origin: 0 left or bottom, 1 right or top
    float wrap_width = no_limit;
    glm::vec2 fit{no_limit}; // the text shrinks until it is no larger than this...
    float least_size = 0;    // ...or `size` has come down to this

    bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter : StyledCharacter {
    glm::vec2 pen{0}; // on the baseline
};

struct TextLayout {
    std::vector<PlacedCharacter> characters; // without blanks
    glm::vec2 size{0};
    int lines = 0;
};

/// Breaks rich text into lines, at blanks where it can, and places every character.
TextLayout lay_out_text(std::string_view text, const TextStyle& style);

} // namespace engine
