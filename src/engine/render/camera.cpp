/*
 * Converts between the world, a camera's view and screen pixels, and chooses the camera whose
 * viewport screen canvases fill. Projection and picking share orientation() and spread(), so a ray
 * through a pixel meets the points that are drawn there; change them together.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"

#include <glm/matrix.hpp>

namespace engine {
namespace {

constexpr float tiny = 1e-6f;

// A camera's scale means nothing, and along z it is often 0.
mat3 orientation(const Pose& pose) {
    // Taken from x and y because the z column may have no length. If these two are parallel or
    // zero, the camera looks along the world's z axis.
    const vec3 forward = glm::cross(pose.basis[0], pose.basis[1]);
    if (glm::length(forward) < tiny) return mat3(1);
    const vec3 x = glm::normalize(pose.basis[0]), z = glm::normalize(forward);
    return {x, glm::cross(z, x), z};
}

} // namespace

DESCRIBE(Viewport, x, y, width, height)
DESCRIBE(Camera, background, viewport, field_of_view, depth, shows_world, filter)

Ref<Camera> Camera::main() {
    // Between cameras of equal depth the higher serial wins, so the choice doesn't hang on the
    // order of iteration.
    const auto rank = [](const Camera& camera) { return std::pair(camera.depth, camera.serial()); };
    Camera* top = nullptr;
    each<Camera>([&](Camera& camera) {
        if (camera.shows_world && (!top || rank(camera) > rank(*top))) top = &camera;
    });
    return top;
}

Bounds Camera::pixel_area() const {
    const vec2 screen = screen::size();
    // Corner and size are rounded apart, and the size is at least one pixel, so aspect() never
    // divides by zero.
    const vec2 corner = glm::round(vec2(viewport.x, viewport.y) * screen);
    return {corner, corner + glm::max(glm::round(vec2(viewport.width, viewport.height) * screen), 1.f)};
}

float Camera::aspect() const {
    const vec2 size = pixel_area().size();
    return size.x / size.y;
}

vec2 Camera::world_to_screen(Point point) const {
    // The third component is the distance. Points at or behind the camera are divided by tiny
    // instead, which throws them far off the screen.
    const vec3 seen = projection(pose()) * glm::vec4(vec3(point), 1);
    return pixel_area().at(vec2(seen) / std::max(seen.z, tiny) / 2.f + 0.5f);
}

vec3 Camera::ray_through(vec2 pixel) const {
    return glm::normalize(orientation(pose()) * vec3((pixel_area().fraction_of(pixel) * 2.f - 1.f) * spread(), 1));
}

vec3 Camera::screen_to_world(vec2 pixel, float z) const {
    const vec3 ray = ray_through(pixel);
    // A ray parallel to the plane gives the camera's own position; a plane behind the camera gives
    // a point behind it.
    return position() + ray * (std::abs(ray.z) > tiny ? (z - position().z) / ray.z : 0);
}

glm::mat4 Camera::projection(const Pose& pose) const {
    mat3 axes = orientation(pose);
    const vec2 half_view = spread();
    // Once transposed, the scaled axes are rows, so x and y come out in half views per unit of
    // distance while z stays a plain distance.
    axes[0] /= half_view.x;
    axes[1] /= half_view.y;
    const mat3 to_view = glm::transpose(axes);
    glm::mat4 result(to_view);
    result[3] = {to_view * -pose.position, 1};
    return result;
}

vec2 Camera::spread() const {
    // At 60 degrees and 16:9 this is about (1.03, 0.58); times a distance of 35 it gives half of
    // 72 x 40.
    return vec2(aspect(), 1) * std::tan(to_radians(std::clamp(field_of_view, 1.f, 179.f)) / 2);
}

Bounds canvas_area() {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->pixel_area() : Bounds{vec2(0), screen::size()};
}

vec2 canvas_size() {
    const vec2 pixels = canvas_area().size();
    return {canvas_height * pixels.x / pixels.y, canvas_height};
}

} // namespace engine
