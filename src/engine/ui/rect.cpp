#include "engine/ui/rect.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

Bounds parent_area(const Node& node) {
    return node.parent() ? area_of(*node.parent()) : Bounds{};
}

void lay_out() {
    each<Canvas>([](Canvas& canvas) { canvas.face_camera(); });
    for (const Ref<Grid>& grid : find_all<Grid>()) grid->arrange();
    each<Rect>([](Rect& rect) { rect.place(); });
}

const world::System before_drawing(world::Phase::FrameEnd, lay_out);

} // namespace

DESCRIBE(Rect, size, anchor, pivot, stretch)

Bounds Rect::area() const {
    vec2 extent = size;
    if (stretch != vec2(0))
        extent += stretch * parent_area(*this).size();
    else if (size == vec2(0) && get<Image>())
        extent = get<Image>()->image.pixels();
    return {-pivot * extent, (1.f - pivot) * extent};
}

void Rect::place() {
    if (parent() && !parent()->get<Grid>()) object().set_layout_offset(parent_area(*this).at(anchor));
}

Bounds area_of(const Node& node) {
    if (const Ref<Canvas> canvas = node.get<Canvas>(); canvas && Canvas::screen_of(node) == canvas.get())
        return Bounds::around(vec2(0), canvas_size());
    if (const Ref<Rect> rect = node.get<Rect>()) return rect->area();
    if (const Ref<Image> image = node.get<Image>()) return image->image.area(image->image.pixels());
    return parent_area(node);
}

} // namespace engine
