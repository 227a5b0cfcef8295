#include "engine/render/backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// As the stage is seen from the usual distance.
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

void Backdrop::draw(DrawList& list) const {
    list.begin(Pass::Backdrop, order);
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
