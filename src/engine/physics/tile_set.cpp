/*
 * Turns a folder name in content data into the shared pictures of a tile set, and back into that
 * name on writing. The single pictures and the plain fill and row must exist, while numbered
 * variants are optional.
 */
#include "engine/physics/tile_set.h"

namespace engine {

void read_value(TileSet& set, const Data& data, const Reader& reader) {
    set = {};
    // Null gives a set without pictures, which `write_value` turns back into null.
    if (data.is_null()) return;
    const auto path = [&](const std::string& name) { return fmt::format("tiles/{}/{}", data.as_text(), name); };
    const auto picture = [&](const std::string& name) {
        if (!Picture::exists(path(name))) data.fail(fmt::format("the tile set lacks the picture '{}'", path(name)));
        return Picture::named(path(name), reader);
    };
    const auto numbered = [&](const char* stem, std::vector<Picture> found) {
        // The numbers must run on without a gap: with fill_1 and fill_3 there, the missing fill_2
        // ends the search.
        for (int number = 1;; ++number) {
            const std::string name = fmt::format("{}_{}", stem, number);
            if (!Picture::exists(path(name))) return found;
            found.push_back(picture(name));
        }
    };
    set.name = data.as_text();
    set.pictures = std::make_shared<TileSet::Pictures>(picture("alone"), picture("column"), picture("notch"),
                                                       numbered("fill", {picture("fill")}),
                                                       numbered("row", {picture("row")}), numbered("tuft", {}));
}

Data write_value(const TileSet& set) {
    return set.pictures ? Data::quoted(set.name) : Data();
}

} // namespace engine
