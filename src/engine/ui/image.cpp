/*
 * Turns an image's fill, mode and borders into calls on the draw list. Painting settles the area
 * and the colour, then takes one of three ways: a fan of triangles for a partial radial fill, a
 * shortened sliced picture, or a plain picture cut to the filled part.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/ui/geometry.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

// The tighter axis sets the scale: a 100 x 100 picture in a 300 x 100 area has room 3 and 1, and
// stays 100 x 100.
Bounds fitted(const Bounds& area, vec2 pixels) {
    const vec2 room = area.size() / pixels;
    return Bounds::around(centre_of(area), pixels * std::min(room.x, room.y));
}

// A fan of triangles round the centre, an eighth of a turn each, so that none spans a corner.
void paint_sector(DrawList& list, const Image& image, const Bounds& area, const Paint& paint) {
    const auto corner = [&](vec2 uv) { return Corner{vec3(area.at(uv), 0), uv, paint.color}; };
    const auto rim = [&](float degrees) {
        const vec2 direction = direction_of(90 + (image.fill_reversed ? degrees : -degrees));
        // Dividing by the larger component pushes the point from the circle out to the edge of the
        // square, so 45 degrees lands in a corner.
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float sweep = 360 * image.fill;
    for (float from = 0; from < sweep; from += 45) {
        const Corner last = rim(std::min(from + 45, sweep));
        // The doubled last point turns the quad into a triangle.
        list.quad(image.image, {corner(vec2(0.5f)), rim(from), last, last}, paint.additive);
    }
}

} // namespace

DESCRIBE_DERIVED(Image, Widget, image, fill, fill_mode, fill_reversed, keep_aspect, border_scale, additive, blocks)

void Image::paint(DrawList& list, Color tint) const {
    if (!(fill > 0) || color.a <= 0) return;
    const Bounds area = keep_aspect && image ? fitted(area_of(*this), image.pixels()) : area_of(*this);
    const Paint paint{.color = color * tint, .additive = additive};
    if (fill_mode == FillMode::Radial && fill < 1) return paint_sector(list, *this, area, paint);

    const int axis = fill_mode == FillMode::Vertical ? 1 : 0;
    Bounds part = Bounds::unit();
    if (fill_reversed)
        part.min[axis] = 1 - clamp01(fill);
    else
        part.max[axis] = clamp01(fill);
    const Bounds filled{area.at(part.min), area.at(part.max)};
    // A sliced bar gets shorter rather than cut, and so keeps its round end.
    if (image.is_sliced())
        list.sliced(image, filled, paint, border_scale);
    else
        list.picture(image, filled, paint, part);
}

} // namespace engine
