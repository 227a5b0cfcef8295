#pragma once

#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

namespace engine {

/// Which cells of a tile map are filled. Cells and corners count right and down from the top left.
class TileGrid {
public:
    /// A straight stretch of the outline, from corner to corner, with the filled side on its left as seen on screen.
    /// `before` and `after` lie on the stretches that it joins.
    struct Edge {
        glm::ivec2 before, from, to, after;
    };

    TileGrid() = default;
    /// One line of text is one row; a character found in `symbols` fills its cell.
    TileGrid(std::string_view rows, std::string_view symbols);

    glm::ivec2 size() const { return size_; }
    bool filled(glm::ivec2 cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y && cells_[index(cell)];
    }
    std::vector<Edge> outline() const;

private:
    size_t index(glm::ivec2 cell) const { return static_cast<size_t>(cell.y * size_.x + cell.x); }

    glm::ivec2 size_{0, 0};
    std::vector<char> cells_;
};

} // namespace engine
