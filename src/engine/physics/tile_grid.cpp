/*
 * Reads a tile map from text into a grid of filled cells, and traces the border between filled and
 * empty cells as straight edges.
 */
#include "engine/physics/tile_grid.h"

#include <algorithm>

namespace engine {

TileGrid::TileGrid(std::string_view rows, std::string_view symbols) {
    std::vector<std::string_view> lines;
    while (!rows.empty()) {
        lines.push_back(rows.substr(0, rows.find('\n')));
        // Skips the line and its newline. The last line may have none, so the step is capped: for
        // "ab" it is 2, not 3. A newline at the very end adds no row.
        rows.remove_prefix(std::min(lines.back().size() + 1, rows.size()));
        size_.x = std::max(size_.x, static_cast<int>(lines.back().size()));
    }
    size_.y = static_cast<int>(lines.size());
    // The index of the first cell past the last row is the number of cells. It depends on the
    // width, so the longest line must be known first; shorter rows stay empty at their ends.
    cells_.resize(index({0, size_.y}));
    glm::ivec2 cell{0, 0};
    for (std::string_view line : lines) {
        for (char symbol : line) {
            cells_[index(cell)] = symbols.find(symbol) != std::string_view::npos;
            ++cell.x;
        }
        cell = {0, cell.y + 1};
    }
}

std::vector<TileGrid::Edge> TileGrid::outline() const {
    struct Side {
        glm::ivec2 out, along, first_corner;
    };
    // In order the top, left, bottom and right sides: the way out of the cell, the way to walk,
    // and the corner where the walk starts. A lone cell at (0, 0) has its top edge from (1, 0) to
    // (0, 0), with (1, 1) before it and (0, 1) after.
    static constexpr Side sides[] = {
        {{0, -1}, {-1, 0}, {1, 0}}, {{-1, 0}, {0, 1}, {0, 0}}, {{0, 1}, {1, 0}, {0, 1}}, {{1, 0}, {0, -1}, {1, 1}}};
    std::vector<Edge> edges;
    for (const Side& side : sides) {
        const auto exposed = [&](glm::ivec2 cell) { return filled(cell) && !filled(cell + side.out); };
        // Past its end an edge either meets a wall or drops away round a corner.
        const auto turn = [&](glm::ivec2 beyond) { return filled(beyond + side.out) ? side.out : -side.out; };
        for (glm::ivec2 first{0, 0}; first.y < size_.y; ++first.y) {
            for (first.x = 0; first.x < size_.x; ++first.x) {
                // An edge starts only where the cell behind is not exposed on the same side, so
                // each stretch is found once and at full length.
                if (!exposed(first) || exposed(first - side.along)) continue;
                glm::ivec2 past = first;
                while (exposed(past)) past += side.along;
                const glm::ivec2 from = first + side.first_corner;
                const glm::ivec2 to = past + side.first_corner;
                edges.push_back({from + turn(first - side.along), from, to, to + turn(past)});
            }
        }
    }
    return edges;
}

} // namespace engine
