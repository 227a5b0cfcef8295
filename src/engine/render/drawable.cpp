/*
 * Builds a matrix from an object's drawn pose, with the basis as its axes and the position as its
 * last column.
 */
#include "engine/render/graphic.h"

namespace engine {

DESCRIBE(Drawable)
DESCRIBE_DERIVED(Graphic, Drawable, color)

glm::mat4 drawn_transform(const Node& node) {
    const Pose& pose = node.object().drawn_pose();
    glm::mat4 transform(pose.basis);
    transform[3] = {pose.position, 1};
    return transform;
}

} // namespace engine
