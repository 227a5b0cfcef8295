#pragma once

#include <bitset>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {

/// Which cells of a square atlas page are taken. Places can be given back, so a scene change repacks nothing.
class AtlasSpace {
public:
    static constexpr int side = 4096;
    static constexpr int cell = 8;

    /// A page of that side, at most `side`, in multiples of `cell`.
    explicit AtlasSpace(int page_side = side);

    /// Sizes are multiples of `cell`. Returns the top left corner, or nothing when the page is too full.
    std::optional<glm::ivec2> take(glm::ivec2 size);
    void give_back(glm::ivec2 corner, glm::ivec2 size);
    float free_share() const;

private:
    static constexpr int cells = side / cell;
    using Row = std::bitset<cells>;

    void flip(glm::ivec2 corner, glm::ivec2 size);

    std::vector<Row> free_;
};

} // namespace engine
