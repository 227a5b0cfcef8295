/*
 * Gives each point its share of the way by index, not by distance: the second of five gets 1/4. A
 * single point divides by 1 instead of 0.
 */
#include "engine/render/effects/line.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE_DERIVED(Line, Stroke, points, point_count, world_space)

void Line::draw(DrawList& list) const {
    const Pose frame = world_space ? Pose{} : object().drawn_pose();
    std::vector<Knot> path;
    for (const vec3& point : points)
        path.push_back({frame.apply(point), float(path.size()) / float(std::max(points.size() - 1, 1))});
    draw_path(list, path);
}

} // namespace engine
