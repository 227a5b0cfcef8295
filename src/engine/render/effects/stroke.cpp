/*
 * Draws a path of world positions as a ribbon of joined quads or as a row of dots, whichever
 * dot_spacing selects. Width and alpha follow each knot's `along`, so whoever builds the path
 * decides how it tapers.
 */
#include "engine/render/effects/stroke.h"

#include "engine/render/draw_list.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {
constexpr int most_dots = 400;
}

DESCRIBE_DERIVED(Stroke, Graphic, image, order, additive, width, end_width, end_alpha, dot_spacing)

void Stroke::draw_path(DrawList& list, std::span<const Knot> path) const {
    // A single knot has no direction to draw in.
    if (path.size() < 2 || color.a <= 0) return;
    list.begin(Pass::World, order, drawn_transform(*this));
    list.set_transform(glm::mat4{1});
    if (dot_spacing > 0)
        draw_dots(list, path);
    else
        draw_ribbon(list, path);
}

void Stroke::draw_ribbon(DrawList& list, std::span<const Knot> path) const {
    Corner left{}, right{};
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Knot& knot = path[index];
        // Runs from the knot before to the knot after, so the two quads that meet here share one
        // edge and leave no gap.
        const vec2 heading =
            normalized(path[std::min(index + 1, path.size() - 1)].position - path[index > 0 ? index - 1 : 0].position);
        const vec3 side = vec3(-heading.y, heading.x, 0) * half_width_at(knot.along);
        // The picture's middle column runs along the whole ribbon.
        const Corner next_left{knot.position + side, {0.5f, 1}, color_at(knot.along)};
        const Corner next_right{knot.position - side, {0.5f, 0}, next_left.color};
        if (index > 0) list.quad(image, {right, next_right, next_left, left}, additive);
        left = next_left;
        right = next_right;
    }
}

void Stroke::draw_dots(DrawList& list, std::span<const Knot> path) const {
    // Distance to the next dot, carried from segment to segment: with a spacing of 1 and segments
    // of 1.5 and 2, dots lie 1 into the first, then 0.5 and 1.5 into the second.
    float next = dot_spacing;
    int dots = 0;
    for (std::size_t index = 1; index < path.size(); ++index) {
        const Knot &from = path[index - 1], &to = path[index];
        const float length = glm::distance(from.position, to.position);
        for (; next <= length && dots < most_dots; next += dot_spacing, ++dots) {
            const float along = blend(from.along, to.along, next / length);
            const vec3 centre = blend(from.position, to.position, next / length);
            const auto corner = [&](vec2 uv) {
                return Corner{centre + vec3((uv * 2.0f - 1.0f) * half_width_at(along), 0), uv, color_at(along)};
            };
            list.quad(image, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, additive);
        }
        // Until the cap is reached this stays above 0, so a segment without length never gets to
        // the division.
        next -= length;
    }
}

} // namespace engine
