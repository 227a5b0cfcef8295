#pragma once

#include "engine/render/graphic.h"
#include "engine/render/picture.h"

namespace engine {

/// A picture in the world. With a size and no picture it is a rectangle of plain colour.
class Sprite : public Graphic {
public:
    Picture image;
    bool flip_x = false;
    bool flip_y = false;
    /// Higher is in front; among equals the nearer is, and then the newer.
    int order = 0;
    bool additive = false;
    /// In world units; an axis left at 0 keeps the picture's own. The picture is tiled, sliced or else stretched.
    vec2 size{0};
    bool tiled = false;
    /// Paints the figure over in this colour, as far as its alpha says: white for a hit.
    Color flash{1, 1, 1, 0};

    /// Where it lies in its object's space, before flipping.
    Bounds area() const;
    void draw(DrawList& list) const override;
};

} // namespace engine
