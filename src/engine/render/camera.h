#pragma once

#include "engine/render/bounds.h"
#include "engine/render/filter.h"
#include "engine/scene/component.h"

#include <glm/mat4x4.hpp>

namespace engine {

/// A part of the screen, in fractions from the bottom left.
struct Viewport {
    float x = 0, y = 0, width = 1, height = 1;
};

/// Looks along its object's z axis. From 35 units away it shows 72 x 40 at 16:9.
class Camera : public Component {
public:
    Color background{0, 0, 0, 1};
    Viewport viewport;
    /// Vertical, in degrees.
    float field_of_view = 60;
    /// Cameras draw from the lowest depth to the highest.
    int depth = 0;
    /// When off, it only paints its background.
    bool shows_world = true;
    Filter filter = Filter::None;

    /// The topmost live camera that shows the world, or empty. Screen canvases fill its viewport.
    static Ref<Camera> main();

    /// Its viewport in screen pixels.
    Bounds pixel_area() const;
    float aspect() const;
    vec2 world_to_screen(Point point) const;
    /// The direction of the ray from its position through a screen pixel, and where that meets a plane of constant z.
    vec3 ray_through(vec2 pixel) const;
    vec3 screen_to_world(vec2 pixel, float z = 0) const;
    /// From the world to (x, y, distance), where x / distance and y / distance are -1 to 1 across the viewport.
    glm::mat4 projection(const Pose& pose) const;

private:
    /// Half the width and height of the view at distance 1.
    vec2 spread() const;
};

/// The screen pixels that screen canvases fill, and their size in canvas units.
Bounds canvas_area();
vec2 canvas_size();

} // namespace engine
