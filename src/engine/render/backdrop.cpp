#include "engine/render/backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// As the stage is seen from the usual distance.
constexpr float usual_distance = 35;
constexpr float canvas_units_per_world_unit = canvas_height / 40;
// The share of an edge layer that lies out of view at rest. It moves as far as that either way.
constexpr float tucked_share = 0.1f;

} // namespace

DESCRIBE_DERIVED(Backdrop, Graphic, image, fit, order, additive, height, parallax, drift)

void Backdrop::on_start() {
    if (const Ref<Camera> camera = Camera::main()) calm_background_ = camera->background;
}

Color Backdrop::flash() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !calm_background_) return {0, 0, 0, 0};
    const Color now = camera->background, calm = *calm_background_;
    const float change = std::max({std::abs(now.r - calm.r), std::abs(now.g - calm.g), std::abs(now.b - calm.b)});
    return now.with_alpha(clamp01(2 * change));
}

float Backdrop::zoom(float distance) const {
    // A layer that follows the stage by a share p lies as far behind the stage as makes that share from the usual
    // distance; seen from another distance it grows or shrinks as a layer there would. At 0 it is endlessly far.
    const float share = std::clamp(parallax.y != 0 ? parallax.y : parallax.x, 0.0f, 1.0f);
    if (share <= 0) return 1;
    const float behind = usual_distance * (1 - share) / share;
    return (usual_distance + behind) / std::max(distance + behind, 0.01f);
}

void Backdrop::draw(DrawList& list) const {
    // It rolls with the world and zooms as a far layer would: drawn in a space turned against the camera and scaled.
    const float scale = fit == Fit::Stretch ? 1 : zoom(position().z - list.eye().z);
    const glm::mat4 turned =
        glm::scale(glm::rotate(glm::mat4(1), to_radians(-list.roll()), vec3(0, 0, 1)), vec3(scale, scale, 1));
    list.begin(Pass::Backdrop, order, turned);
    Bounds area = list.visible_area();
    if (fit == Fit::Stretch || !image) return list.picture(image, area, {color, additive, flash()});

    const vec2 size = image.pixels() * (height > 0 ? height * canvas_height / image.pixels().y : 1);
    const vec2 shift =
        canvas_units_per_world_unit * (vec2(position() - list.eye()) * parallax + drift * float(timing::now()));
    vec2 corner = glm::mod(shift - size / 2.f, size);
    if (fit != Fit::Tile) {
        const float tucked = parallax.y != 0 ? size.y * tucked_share : 0;
        const float rise = tucked > 0 ? tucked * std::tanh(shift.y / tucked) : 0;
        corner.y = rise + (fit == Fit::Bottom ? area.min.y - tucked : area.max.y + tucked - size.y);
        area.min.y = corner.y;
        area.max.y = corner.y + size.y;
    }
    list.tiled(image, area, {color, additive}, {corner, corner + size});
}

} // namespace engine
