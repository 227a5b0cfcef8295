#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// What can be tinted and faded: sprites, images, texts, tile maps, backdrops.
class Graphic : public Drawable {
public:
    Color color;
};

} // namespace engine
