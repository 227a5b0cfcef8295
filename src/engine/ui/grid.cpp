/*
 * Computes child positions from their count and order alone, so inactive children leave no gaps.
 */
#include "engine/ui/grid.h"

#include "engine/ui/rect.h"

namespace engine {

DESCRIBE(Grid, cell, spacing, columns)

void Grid::arrange() {
    const int count = int(std::ranges::count_if(children(), &Node::active_self));
    const int across = std::max(columns, 1);
    const vec2 step = cell + spacing;
    // Without children the subtracted spacing would make this negative, so it stops at 0.
    const vec2 extent = glm::max(vec2(std::min(count, across), (count + across - 1) / across) * step - spacing, 0.f);

    vec2 centre{0};
    if (const Ref<Rect> rect = get<Rect>()) {
        rect->size = extent;
        centre = rect->area().at(vec2(0.5f));
    }
    int index = 0;
    for (Object* child : children()) {
        if (!child->active_self()) continue;
        const int row = index / across, column = index++ % across;
        // Five children in 3 columns of the default cell leave 2 in the last row, at x -110 and
        // 110 and y -110 from the centre.
        const int in_row = std::min(across, count - row * across);
        child->set_layout_offset(centre +
                                 vec2((column - (in_row - 1) / 2.f) * step.x, (extent.y - cell.y) / 2 - row * step.y));
    }
}

} // namespace engine
