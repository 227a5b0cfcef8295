#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/math.h"

namespace engine {

struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    std::optional<glm::vec4> color;
};

/// Reads UTF-8 with nested <size=N> and <color=#RRGGBB[AA]> tags. Whatever isn't such a tag is shown as it stands.
std::vector<StyledCharacter> parse_rich_text(std::string_view text, float size);

/// The same text as it reads on screen: without its tags.
std::string plain_text(std::string_view text);

/// Words in a colour tag; the colour's alpha is left out.
std::string painted(std::string_view words, Color color);

} // namespace engine
