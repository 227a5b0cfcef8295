/*
 * Gives the focus to the panel's chosen control at each enabling, if one is set.
 */
#include "engine/ui/panel.h"

#include "engine/ui/focus.h"

namespace engine {

DESCRIBE(Panel, first_focus, on_back)

void Panel::on_enable() {
    if (first_focus) focus::set(first_focus);
}

} // namespace engine
