/*
 * Brings keys, presses and drags together in `slide_to`, which keeps the value from 0 to 1 and
 * fires `on_change` only when it differs. The handle and filling are set from the value after each
 * frame, so a value written directly shows too.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace engine {

DESCRIBE_DERIVED(Slider, Selectable, value, step, vertical, handle, filling, on_change, on_begin_drag, on_end_drag)

bool Slider::nudge(vec2 direction) {
    const float along = vertical ? -direction.y : direction.x;
    if (along == 0) return false;
    on_begin_drag();
    // Lands on whole steps: from 0.52 with a step of 0.05, right gives round(11.4), so 0.55.
    slide_to(std::round(value / step + along) * step);
    on_end_drag();
    return true;
}

void Slider::on_press(vec2 point) {
    on_begin_drag();
    on_drag(point);
}

void Slider::on_drag(vec2 point) {
    const Object& rail = *handle->parent();
    const vec2 along = area_of(rail).fraction_of(rail.to_local(to_world(point)));
    slide_to(vertical ? 1 - along.y : along.x);
}

void Slider::slide_to(float wanted) {
    // A step of 0 ends in NaN, which clamping wouldn't remove.
    if (std::isnan(wanted) || std::exchange(value, clamp01(wanted)) == clamp01(wanted)) return;
    for (Call& call : on_change.calls)
        for (Value& argument : call.arguments)
            if (&argument.type() == &value_type<float>()) *static_cast<float*>(argument.data()) = value;
    on_change();
}

void Slider::on_after_frame() {
    const float shown = clamp01(value);
    handle->anchor = vertical ? vec2(0.5f, 1 - shown) : vec2(shown, 0.5f);
    if (filling) filling->fill = shown;
}

} // namespace engine
