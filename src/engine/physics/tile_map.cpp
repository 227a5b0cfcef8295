/*
 * Draws a tile map and gives its collider a shape, both from one grid that is parsed again only
 * when the map's text changes. Drawing visits just the cells in view and picks a picture for each
 * quarter of a cell by its neighbours. The collider passes on the map's corners together with the
 * grid.
 */
#include "engine/physics/tile_map.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

using glm::ivec2;

// A tuft grows on about one in this many of the open cells that have ground below.
constexpr int tuft_rarity = 3;

// Draws each cell as four quarters, cut from the pictures that fit their neighbours.
class TilePainter {
public:
    // Holds references to the map's grid, its pictures and the list, so it must not outlive them.
    // The caller makes sure that there are pictures.
    TilePainter(const TileMap& map, DrawList& list)
        : grid_(map.grid()), pictures_(*map.tiles.pictures), extended_(map.extend > 0), paint_{map.color}, list_(list) {
    }

    void draw(ivec2 cell) const {
        if (filled(cell)) {
            draw_half(cell, -1);
            draw_half(cell, 1);
        } else if (filled(cell + ivec2(0, 1))) {
            draw_tuft(cell);
        }
    }

private:
    bool filled(ivec2 cell) const {
        // An extended map repeats its border cells outward: with 10 columns, a cell at x = 12
        // looks like the one at x = 9.
        return grid_.filled(extended_ ? glm::clamp(cell, ivec2(0), grid_.size() - 1) : cell);
    }

    // The same choices for a cell every time that it is drawn.
    static Dice dice_of(ivec2 cell, int part) { return Dice(std::uint64_t((cell.x * 4099LL + cell.y) * 3 + part)); }

    static const Picture& pick(const std::vector<Picture>& pictures, Dice& dice) {
        // The roll leaves out its upper end, so it is a valid index as long as the list is not
        // empty.
        return pictures[dice.whole(0, int(pictures.size()))];
    }

    // `toward` points from the cell's centre to the quarter's corner, with y counting down. For
    // (-1, -1), the upper left, a filled cell on the left and none above give a row; with both
    // filled, an empty diagonal cell gives a notch.
    const Picture& quarter(ivec2 cell, ivec2 toward) const {
        const bool beside = filled(cell + ivec2(toward.x, 0));
        if (!filled(cell + ivec2(0, toward.y))) return beside ? pictures_.row[0] : pictures_.alone;
        if (!beside) return pictures_.column;
        return filled(cell + toward) ? pictures_.fill[0] : pictures_.notch;
    }

    void draw_half(ivec2 cell, int toward_y) const {
        // Parts are measured from the bottom of the cell, while rows count down: toward_y = -1 is
        // the row above and so the upper half, 0.5 to 1.
        const float bottom = toward_y < 0 ? 0.5f : 0, top = bottom + 0.5f;
        const Picture &left = quarter(cell, {-1, toward_y}), &right = quarter(cell, {1, toward_y});
        if (left != right) {
            draw_part(cell, left, {{0, bottom}, {0.5f, top}});
            draw_part(cell, right, {{0.5f, bottom}, {1, top}});
            return;
        }
        // Variants come in only where both quarters agree, so a half is never put together from
        // two of them. The first fill and row pictures stand for their whole list until here.
        Dice dice = dice_of(cell, toward_y);
        const Picture& both = left == pictures_.fill[0]  ? pick(pictures_.fill, dice)
                              : left == pictures_.row[0] ? pick(pictures_.row, dice)
                                                         : left;
        draw_part(cell, both, {{0, bottom}, {1, top}});
    }

    void draw_tuft(ivec2 cell) const {
        Dice dice = dice_of(cell, 0);
        if (pictures_.tufts.empty() || dice.whole(0, tuft_rarity) != 0) return;
        // Half of the tufts are mirrored, by a source whose left and right are swapped.
        const Bounds source = dice.whole(0, 2) == 0 ? Bounds::unit() : Bounds{{1, 0}, {0, 1}};
        list_.picture(pick(pictures_.tufts, dice), area_of(cell), paint_, source);
    }

    // The same part is cut from the picture and filled in the cell, so the quarters line up.
    void draw_part(ivec2 cell, const Picture& picture, const Bounds& part) const {
        const Bounds area = area_of(cell);
        list_.picture(picture, {area.at(part.min), area.at(part.max)}, paint_, part);
    }

    static Bounds area_of(ivec2 cell) {
        // Rows count down but the world's y goes up: cell (2, 0) spans 2 to 3 cell sizes across
        // and -1 to 0 in height.
        const vec2 bottom_left = vec2(cell.x, -cell.y - 1) * TileMap::cell_size;
        return {bottom_left, bottom_left + TileMap::cell_size};
    }

    const TileGrid& grid_;
    const TileSet::Pictures& pictures_;
    bool extended_;
    Paint paint_;
    DrawList& list_;
};

} // namespace

DESCRIBE_DERIVED(TileMap, Graphic, tiles, rows, symbols, extend, order)
DESCRIBE_DERIVED(TileMapCollider, Collider)

const TileGrid& TileMap::grid() const {
    if (!grid_ || rows != grid_rows_ || symbols != grid_symbols_) {
        // A new object, so that the solver can tell by its address that the ground has changed.
        grid_ = std::make_unique<TileGrid>(rows, symbols);
        // The text is remembered to compare with on the next call; without it each call would
        // build a new grid.
        grid_rows_ = rows;
        grid_symbols_ = symbols;
    }
    return *grid_;
}

void TileMap::draw(DrawList& list) const {
    if (!tiles.pictures || color.a <= 0) return;
    list.begin(Pass::World, order, drawn_transform(*this));
    const Bounds view = list.visible_area();
    if (view.empty()) return;
    // Tufts stand in the row above the map.
    const vec2 lowest(-extend, -std::max(extend, 1)), highest(grid().size() + extend);
    // Flipping y makes the top of the view the first row. With cells of size 1, a view from y = -3
    // to 1 covers rows -1 to 2, and `past` is 3. A view beside the map clamps both ends to the
    // same value, so nothing is drawn.
    const ivec2 first = glm::clamp(glm::floor(vec2(view.min.x, -view.max.y) / cell_size), lowest, highest);
    const ivec2 past = glm::clamp(glm::ceil(vec2(view.max.x, -view.min.y) / cell_size), lowest, highest);
    const TilePainter painter(*this, list);
    for (int y = first.y; y < past.y; ++y)
        for (int x = first.x; x < past.x; ++x) painter.draw({x, y});
}

physics::Hull TileMapCollider::hull() const {
    const Ref<TileMap> map = get<TileMap>();
    if (!map) {
        report_error(fmt::format("TileMapCollider on {} has no TileMap beside it", path()));
        // An empty hull has no size, so the solver, triggers and queries pass over it.
        return {};
    }
    const TileGrid& grid = map->grid();
    const vec2 size = vec2(grid.size()) * TileMap::cell_size;
    // The corners run clockwise from the top left, as a hull with tiles requires. They span the
    // grid alone: the extension is drawn but not solid.
    physics::Hull hull = placed(std::array{vec2(0), vec2(size.x, 0), vec2(size.x, -size.y), vec2(0, -size.y)});
    // Borrowed from the map, and valid until its text changes or it is destroyed.
    hull.tiles = &grid;
    return hull;
}

} // namespace engine
