/*
 * Lifting the pointer over the button and submitting it both end in click.
 */
#include "engine/ui/button.h"

namespace engine {

DESCRIBE_DERIVED(Button, Selectable, on_click, answers_back, click)

void Button::click() {
    if (!usable()) return;
    dip();
    on_click();
}

void Button::on_release(bool completed) {
    if (completed) click();
}

} // namespace engine
