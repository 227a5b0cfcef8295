#pragma once

#include "engine/render/bounds.h"
#include "engine/scene/node.h"

#include <glm/mat4x4.hpp>
#include <optional>

// Where widgets are on the screen. A view point is in canvas units from the centre of the view, y up.
namespace engine {

class Canvas;

inline vec2 centre_of(const Bounds& box) {
    return box.at(vec2(0.5f));
}
inline Bounds grown(const Bounds& box, float margin) {
    return {box.min - margin, box.max + margin};
}
inline bool contains(const Bounds& box, vec2 point) {
    return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y;
}
inline bool contains(const Bounds& box, const Bounds& inner) {
    return contains(box, inner.min) && contains(box, inner.max);
}

glm::mat4 matrix_of(const Pose& pose);
glm::mat4 world_to_canvas(const Canvas& canvas);

Bounds whole_view();
vec2 pixel_to_view(vec2 pixel);
vec2 view_to_pixel(vec2 point);

/// The bounds of a box of a node's local space. Empty when it is behind the camera.
Bounds view_bounds(const Node& node, const Bounds& local);
/// The same for its rectangle.
Bounds view_bounds(const Node& node);
/// Nothing when its plane is seen edge-on, or it has no size.
std::optional<vec2> view_to_local(const Node& node, vec2 point);

/// The part of the view in which it can show: all of it, unless it is in a scrolling list.
Bounds clip_of(const Node& node);
/// Whether the middle of its rectangle shows.
bool is_on_screen(const Node& node);
/// Whether a view point lies in the part of its rectangle that shows.
bool is_under(const Node& node, vec2 point);
/// Whether `front` is drawn after `back`.
bool is_in_front(const Node& front, const Node& back);
/// Whether a blocking image of more than that alpha lies in front of it at a view point.
bool is_covered(const Node& node, vec2 point, float alpha = 0);

} // namespace engine
