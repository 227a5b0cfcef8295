#pragma once

#include "engine/render/graphic.h"
#include "engine/render/picture.h"

#include <span>

namespace engine {

/// What lines and trails share: a ribbon, or a row of dots, along a path. Widths are in world units.
class Stroke : public Graphic {
public:
    Picture image; ///< stretched across the ribbon, or the picture of each dot
    int order = 60;
    bool additive = false;
    float width = 0.3f;
    /// Factors at the far end.
    float end_width = 1, end_alpha = 1;
    /// Above 0, it is dotted: this far from dot to dot.
    float dot_spacing = 0;

protected:
    struct Knot {
        vec3 position;
        float along; ///< 0 at the start, 1 at the far end
    };

    void draw_path(DrawList& list, std::span<const Knot> path) const;

private:
    void draw_ribbon(DrawList& list, std::span<const Knot> path) const;
    void draw_dots(DrawList& list, std::span<const Knot> path) const;
    float half_width_at(float along) const { return width * blend(1.0f, end_width, along) / 2; }
    Color color_at(float along) const { return color.with_alpha(color.a * blend(1.0f, end_alpha, along)); }
};

} // namespace engine
