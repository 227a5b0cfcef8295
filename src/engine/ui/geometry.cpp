/*
 * Maps between a node's plane, the view and pixels, and answers questions of visibility, hits and
 * drawing order. The projections go through plane_to_view, which gives one 3 x 3 matrix for a
 * node: view_bounds applies it to corners and view_to_local inverts it, and is_on_screen, is_under
 * and is_covered build on those two. Which of two nodes is in front comes from comparing ranks,
 * not depths.
 */
#include "engine/ui/geometry.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_list.h"

#include <glm/matrix.hpp>

namespace engine {
namespace {

/// From (x, y, 1) on the node's plane to a view point times its distance, and that distance.
mat3 plane_to_view(const Node& node) {
    // With neither a screen canvas nor a camera this stays zero, so view_bounds comes out empty
    // and view_to_local finds nothing.
    glm::mat4 to_view(0);
    if (const Canvas* screen = Canvas::screen_of(node)) {
        to_view = world_to_canvas(*screen) * matrix_of(node.pose());
        // A screen canvas has no perspective: the distance is fixed at 1, whatever the depth or
        // tilt.
        to_view[0].z = to_view[1].z = 0;
        to_view[3].z = 1;
    } else if (const Ref<Camera> camera = Camera::main()) {
        to_view = camera->projection(camera->pose()) * matrix_of(node.pose());
        const glm::vec4 half_view(whole_view().max, 1, 1);
        for (int column = 0; column < 4; ++column) to_view[column] *= half_view;
    }
    return {vec3(to_view[0]), vec3(to_view[1]), vec3(to_view[3])};
}

/// Sorts as things are drawn: screen over world, by order, by canvas, then as listed.
std::vector<std::int64_t> drawing_rank(const Node& node) {
    // Ranks compare number by number. The third child of a screen canvas with order 5 and serial
    // 40 has {1, 5, 40, 2}, and its own first child {1, 5, 40, 2, 0}. The longer rank is the
    // greater, so a child is in front of its parent.
    std::vector<std::int64_t> rank;
    const Object* object = &node.object();
    for (; !object->get<Canvas>() && object->parent(); object = object->parent().get()) {
        const std::vector<Object*>& siblings = object->parent()->children();
        rank.insert(rank.begin(), std::ranges::find(siblings, object) - siblings.begin());
    }
    const Ref<Canvas> canvas = object->get<Canvas>();
    const Ref<Widget> alone = node.get<Widget>();
    rank.insert(rank.begin(), {Canvas::screen_of(node) != nullptr,
                               canvas  ? canvas->order
                               : alone ? alone->order
                                       : 0,
                               std::int64_t(object->serial())});
    return rank;
}

} // namespace

glm::mat4 matrix_of(const Pose& pose) {
    glm::mat4 matrix(pose.basis);
    matrix[3] = {pose.position, 1};
    return matrix;
}

glm::mat4 world_to_canvas(const Canvas& canvas) {
    return glm::inverse(matrix_of(canvas.pose()));
}

Bounds whole_view() {
    return Bounds::around(vec2(0), canvas_size());
}

vec2 pixel_to_view(vec2 pixel) {
    return whole_view().at(canvas_area().fraction_of(pixel));
}

vec2 view_to_pixel(vec2 point) {
    return canvas_area().at(whole_view().fraction_of(point));
}

Bounds view_bounds(const Node& node, const Bounds& local) {
    const mat3 to_view = plane_to_view(node);
    Bounds bounds{vec2(INFINITY), vec2(-INFINITY)};
    for (vec2 corner : local.corners()) {
        const vec3 seen = to_view * vec3(corner, 1);
        // One corner behind the camera empties the whole result, as dividing by its distance would
        // mirror it. The negated test also stops NaN.
        if (!(seen.z > 0)) return {};
        bounds.take_in(vec2(seen) / seen.z);
    }
    return bounds;
}

Bounds view_bounds(const Node& node) {
    return view_bounds(node, area_of(node));
}

std::optional<vec2> view_to_local(const Node& node, vec2 point) {
    const mat3 to_view = plane_to_view(node);
    if (!std::isnormal(glm::determinant(to_view))) return {};
    // The inverse gives (x, y, 1) divided by the distance, so dividing by z, which is 0.25 at
    // distance 4, restores local units.
    const vec3 hit = glm::inverse(to_view) * vec3(point, 1);
    if (!(hit.z > 0)) return {};
    return vec2(hit) / hit.z;
}

Bounds clip_of(const Node& node) {
    // Starts at the parent, so that a list isn't clipped by itself.
    const Ref<ScrollList> list = node.parent() ? node.parent()->get_in_parents<ScrollList>() : nullptr;
    return list ? view_bounds(*list).overlap(whole_view()) : whole_view();
}

bool is_on_screen(const Node& node) {
    const Bounds bounds = view_bounds(node);
    return !bounds.empty() && contains(clip_of(node), centre_of(bounds));
}

bool is_under(const Node& node, vec2 point) {
    const std::optional<vec2> local = view_to_local(node, point);
    return local && contains(area_of(node), *local) && contains(clip_of(node), point);
}

bool is_in_front(const Node& front, const Node& back) {
    return drawing_rank(front) > drawing_rank(back);
}

bool is_covered(const Node& node, vec2 point, float alpha) {
    bool covered = false;
    // Images within the node are left out, or a control's own background would cover it.
    each<Image>([&](const Image& image) {
        covered = covered || (image.is_blocking() && image.color.a > alpha && !image.is_within(node) &&
                              is_under(image, point) && is_in_front(image, node));
    });
    return covered;
}

} // namespace engine
