#pragma once

#include "engine/render/graphic.h"

namespace engine {

/// An image or a text. Its canvas draws it; without one it stands alone in the world.
class Widget : public Graphic {
public:
    /// Among the sprites, when it stands alone.
    int order = 100;

    /// Draws it in its local space. `tint` shows the state of the control on its object.
    virtual void paint(DrawList& list, Color tint) const = 0;

private:
    void draw(DrawList& list) const final;
};

} // namespace engine
