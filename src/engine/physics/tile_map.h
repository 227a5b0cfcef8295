#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/tile_grid.h"
#include "engine/physics/tile_set.h"
#include "engine/render/graphic.h"

namespace engine {

/// Ground written as rows of characters, which hangs right and down from its object.
/// It only draws; a `TileMapCollider` beside it makes it solid.
class TileMap : public Graphic {
public:
    static constexpr float cell_size = 2;

    TileSet tiles;
    std::string rows;
    std::string symbols = "#"; ///< the characters that are filled cells
    /// The outermost cells are drawn repeated this far outward, so that a camera never sees past an arena's walls.
    int extend = 0;
    int order = 0;

    const TileGrid& grid() const;
    void draw(DrawList& list) const override;

private:
    mutable std::unique_ptr<TileGrid> grid_;
    mutable std::string grid_rows_, grid_symbols_;
};

/// The filled cells of its object's `TileMap`. Solids slide along merged edges; to triggers it is solid throughout.
class TileMapCollider : public Collider {
public:
    physics::Hull hull() const override;
};

} // namespace engine
