#pragma once

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace engine {

/// A widget's rectangle. The object's local position counts from its anchor. Fractions run from the bottom left.
class Rect : public Component {
public:
    /// Without a size or a stretch, it is as large as its object's picture.
    vec2 size{0};
    /// The point of the parent's rectangle that it hangs on.
    vec2 anchor{0.5f};
    /// Its own point that lies on the object's position.
    vec2 pivot{0.5f};
    /// The share of the parent's width and height that is added to `size`.
    vec2 stretch{0};

    /// In the object's local space.
    Bounds area() const;
    /// Moves the object to its anchor. The engine does so in every frame.
    void place();

private:
    void on_enable() override { place(); }
};

/// Any object's rectangle in its local space: the view for a screen canvas, else that of its `Rect`, else of its
/// picture. An object that only groups others has its parent's.
Bounds area_of(const Node& node);

} // namespace engine
