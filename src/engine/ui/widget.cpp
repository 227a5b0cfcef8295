/*
 * Draws a widget in the world pass, but only if no canvas is found above it, so that it isn't
 * painted twice.
 */
#include "engine/ui/widget.h"

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace engine {

DESCRIBE_DERIVED(Widget, Graphic, order)

void Widget::draw(DrawList& list) const {
    if (get_in_parents<Canvas>()) return;
    list.begin(Pass::World, order, drawn_transform(*this));
    paint(list, {});
}

} // namespace engine
