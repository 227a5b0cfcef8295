#pragma once

#include "engine/render/picture.h"

#include <memory>

namespace engine {

/// The pictures of one folder of content/art/tiles, written by that folder's name. Each picture is one cell.
struct TileSet {
    struct Pictures {
        Picture alone, column, notch;
        /// The plain picture, then its variants.
        std::vector<Picture> fill, row;
        std::vector<Picture> tufts;
    };

    std::string name;
    std::shared_ptr<const Pictures> pictures;
};

void read_value(TileSet& set, const Data& data, const Reader& reader);
Data write_value(const TileSet& set);

} // namespace engine
