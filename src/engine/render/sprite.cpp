/*
 * Picks how a sprite is painted from its picture, size and tiling, and hands that to the draw list
 * under the object's transform.
 */
#include "engine/render/sprite.h"

#include "engine/render/draw_list.h"

namespace engine {

DESCRIBE_DERIVED(Sprite, Graphic, image, flip_x, flip_y, order, additive, size, tiled, flash)

Bounds Sprite::area() const {
    // Each axis is chosen by itself: a size of (3, 0) on a picture of 2 by 1 units gives 3 by 1.
    const vec2 own = image.size();
    return image.area({size.x != 0 ? size.x : own.x, size.y != 0 ? size.y : own.y});
}

void Sprite::draw(DrawList& list) const {
    if (color.a <= 0 || (!image && size == vec2(0))) return;
    glm::mat4 transform = drawn_transform(*this);
    // Negating an axis mirrors about the object's origin, which is where the picture's pivot lies.
    if (flip_x) transform[0] *= -1;
    if (flip_y) transform[1] *= -1;
    list.begin(Pass::World, order, transform);

    const Paint paint{color, additive, flash};
    const Bounds shown = area();
    if (!image || size == vec2(0))
        list.picture(image, shown, paint);
    else if (tiled)
        list.tiled(image, shown, paint, {shown.min, shown.min + image.size()});
    else
        list.sliced(image, shown, paint, image.size().x / image.pixels().x);
}

} // namespace engine
