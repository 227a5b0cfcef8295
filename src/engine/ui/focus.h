#pragma once

#include "engine/ui/selectable.h"

/// The control that the keys and the pad act on. While any control can be used, one has the focus: when its holder is
/// hidden, locked or covered it goes back to the one before, else to the first on screen.
namespace engine::focus {

Ref<Selectable> current();

/// A control that can't be used yet gets the focus as soon as it can. An empty one changes nothing.
void set(const Ref<Selectable>& control);

/// Whether a button or a panel took this frame's press of the back key.
bool back_answered();

} // namespace engine::focus
