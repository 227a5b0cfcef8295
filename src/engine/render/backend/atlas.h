#pragma once

#include "engine/render/backend/atlas_space.h"
#include "engine/render/backend/gl.h"
#include "engine/render/bounds.h"

#include <memory>
#include <span>

namespace engine {

class Artwork;

/// Keeps artwork on the graphics card. Figures, tiles, widgets and glyphs share a page, so that they draw in one
/// call; a large picture has a texture to itself.
class Atlas {
    struct Page;

public:
    struct Place {
        GLuint texture = 0;
        /// Texture coordinates of the bottom left and top right corners.
        Bounds uv;
        /// For a large picture, the parts that aren't empty, in fractions of it.
        std::vector<Bounds> patches;

        std::shared_ptr<Page> page;
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
    };

    /// The pixels that a load's painters may hold at once, painted or waiting for their upload; a larger picture is
    /// painted alone.
    static constexpr size_t most_bytes_ahead = size_t{48} << 20;

    Atlas();
    ~Atlas();

    /// Paints what is missing on all cores.
    void load(std::span<const Artwork* const> artworks);
    void keep_only(std::span<const Artwork* const> artworks);
    /// Loads it on the spot when nobody announced it. The result holds until the next call.
    const Place& place_of(const Artwork& artwork);
    /// A white spot on the shared page, by which plain colour joins a textured batch.
    const Place& white() const { return white_; }

private:
    struct Prepared;

    static Prepared prepare(const Bitmap& bitmap);
    Place upload(Prepared prepared);
    bool holds(const Artwork& artwork) const;
    void find_room(Place& place);

    std::vector<std::shared_ptr<Page>> shared_pages_;
    std::vector<Place> places_;
    Place white_;
};

} // namespace engine
