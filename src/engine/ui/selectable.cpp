/*
 * Moves a control's tint and swell toward what its state asks for, one step per call of `animate`.
 * Enabling starts at the resting tint without a fade, and `dip` shrinks the control at once and
 * leaves the way back to `animate`.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas.h"
#include "engine/ui/focus.h"

namespace engine {
namespace {

constexpr float dipped = 0.93f, raised = 1.03f;
constexpr float settling_per_frame = 0.15f;

} // namespace

DESCRIBE_DERIVED(Selectable, Control, focusable, focus_mark, normal_color, highlighted_color, pressed_color,
                 selected_color, disabled_color, select, selected)

void Selectable::select() {
    focus::set(this);
}

bool Selectable::selected() const {
    return focus::current().get() == this;
}

Picture Selectable::mark() const {
    const Ref<Canvas> canvas = get_in_parents<Canvas>();
    return focus_mark || !canvas ? focus_mark : canvas->focus_mark;
}

void Selectable::on_enable() {
    tint_ = interactable ? normal_color : disabled_color;
    swell_ = 1;
}

void Selectable::dip() {
    swell_ = dipped;
}

void Selectable::animate(bool focused, bool hovered) {
    // Later lines win: locked beats held, held beats hovered, and hovered beats focused.
    Color goal = normal_color;
    if (focused) goal = selected_color;
    if (hovered) goal = highlighted_color;
    if (held()) goal = pressed_color;
    if (!interactable) goal = disabled_color;
    tint_ = blend(tint_, goal, settling_per_frame);
    // From a dip of 0.93, steps of 0.006 take about 12 calls to get back to 1.
    swell_ = move_towards(swell_, hovered && interactable ? raised : 1, 0.006f);
}

} // namespace engine
