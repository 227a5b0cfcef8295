#pragma once

#include "engine/render/picture.h"
#include "engine/ui/widget.h"

namespace engine {

/// `Horizontal` fills from the left, `Vertical` from the bottom, `Radial` clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };

/// A picture stretched over its rectangle, or plain colour without one. A sliced picture keeps its borders.
class Image : public Widget {
public:
    Picture image;
    float fill = 1;
    FillMode fill_mode = FillMode::Horizontal;
    bool fill_reversed = false;
    /// Fits the picture into the rectangle instead of stretching it.
    bool keep_aspect = false;
    /// The size of a sliced picture's borders.
    float border_scale = 1;
    bool additive = false;
    /// While it can be seen, the controls behind it get no pointer and no focus.
    bool blocks = false;

    bool is_blocking() const { return blocks && color.a > 0.02f; }
    void paint(DrawList& list, Color tint) const override;
};

} // namespace engine
