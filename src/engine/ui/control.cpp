/*
 * Turns pointer calls into guarded handler calls; clearing the flag first means a press ends in at
 * most one release.
 */
#include "engine/ui/control.h"

namespace engine {

DESCRIBE(Control, interactable, held)

void Control::press(vec2 point) {
    held_ = true;
    guarded([&] { on_press(point); });
}

void Control::drag(vec2 point) {
    guarded([&] { on_drag(point); });
}

void Control::release(bool completed) {
    if (std::exchange(held_, false)) guarded([&] { on_release(completed); });
}

} // namespace engine
