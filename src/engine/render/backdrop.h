#pragma once

#include "engine/render/graphic.h"
#include "engine/render/picture.h"

#include <optional>

namespace engine {

/// A layer of scenery that travels with the view, and so covers it wherever the camera goes. It rolls with the camera,
/// and grows or shrinks with its distance as far as its parallax says.
class Backdrop : public Graphic {
public:
    enum class Fit {
        /// Stretched over the whole view: a gradient. It takes on the flashes of the camera's background.
        Stretch,
        /// Repeated sideways along that edge of the view; the picture's own edge there never shows.
        Bottom,
        Top,
        /// Repeated both ways.
        Tile,
    };

    Picture image;
    Fit fit = Fit::Stretch;
    int order = -100;
    bool additive = false;
    /// Of one copy, as a share of the view's height. 0 shows a pixel as a canvas unit.
    float height = 0;
    /// How it moves when the camera leaves this object's position: 0 stays with the view, 1 goes with the stage.
    vec2 parallax{0};
    /// In world units a second.
    vec2 drift{0};

    void draw(DrawList& list) const override;

private:
    void on_start() override;
    Color flash() const;
    /// Its size on the screen from a camera so far away, against the usual distance.
    float zoom(float distance) const;

    std::optional<Color> calm_background_;
};

} // namespace engine
