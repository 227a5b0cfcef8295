#pragma once

#include "engine/ui/control.h"

namespace engine {

/// The control that a press at a view point would reach, locked or not. Empty where there is none or it is covered.
Ref<Control> control_at(vec2 point);

/// The control under the mouse, once that has been used.
Ref<Control> hovered_control();

} // namespace engine
