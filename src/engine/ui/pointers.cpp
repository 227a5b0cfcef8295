/*
 * Turns mouse and touch input into presses, drags and releases of controls. A pass of
 * `answer_pointers` updates the hover and the wheel, then follows the pointers that already hold a
 * control, then lets new presses take hold, and feeds the touch controls last. A grip ties a
 * pointer's id to one control from `take_hold` until `let_go`. Grips and hover live in one shared
 * state, which is emptied at the world's reset.
 */
#include "engine/ui/pointers.h"

#include "engine/input/input.h"
#include "engine/input/on_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/focus.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/touch_controls.h"

namespace engine {
namespace {

// A press on a button in a list becomes a drag of the list once it has moved this far.
constexpr float drag_threshold = 24;
constexpr float scroll_per_notch = 140;

struct Grip {
    Ref<Control> control;
    // In view units. The drag threshold counts from here, and starts afresh when a list takes the
    // pointer over.
    vec2 began_at;
};

struct State {
    std::map<int, Grip> grips; // by pointer
    Ref<Control> hovered;
    // In screen pixels as the input reports them, unlike the view points used elsewhere here.
    vec2 mouse{0};
} state;

bool is_blocked(vec2 point) {
    bool blocked = false;
    each<Image>([&](const Image& image) { blocked = blocked || (image.is_blocking() && is_under(image, point)); });
    return blocked;
}

void take_hold(int pointer, Control& control, vec2 point) {
    const std::optional<vec2> local = view_to_local(control, point);
    // A control that is already held ignores a second finger, which then gets no grip.
    if (!local || !control.usable() || control.held()) return;
    state.grips[pointer] = {control, point};
    if (const Ref<Selectable> selectable = control.get<Selectable>(); selectable && selectable->focusable)
        focus::set(selectable);
    control.press(*local);
}

void press(int pointer, vec2 point) {
    const Ref<Control> control = control_at(point);
    // Claimed even if the control is locked or there is just a blocking image, though neither
    // leads to a grip.
    if (control || is_blocked(point)) input::on_screen::claim(pointer);
    if (control) take_hold(pointer, *control, point);
}

void let_go(int pointer, bool completed) {
    // The pointer must have a grip, since an empty node has nothing mapped. The grip leaves the
    // map before `release` runs, so whatever the release sets off finds the pointer free.
    const Ref<Control> control = state.grips.extract(pointer).mapped().control;
    if (control) control->release(completed);
}

void follow(int pointer) {
    // A copy, because `let_go` removes the entry while the control is still needed below.
    const auto [control, began_at] = state.grips.at(pointer);
    const auto pointers = input::pointers();
    const auto now = std::ranges::find(pointers, pointer, &input::Pointer::id);
    // A pointer that vanished, or a control that is gone, no longer held or locked meanwhile, ends
    // the grip as not completed.
    if (now == pointers.end() || !control || !control->held() || !control->usable()) return let_go(pointer, false);

    const vec2 point = pixel_to_view(now->position);
    // Completed only if the pointer lifts while this control is still the one in front, so sliding
    // off a button before lifting cancels it.
    if (!now->held) return let_go(pointer, !now->cancelled && control_at(point) == control);

    const Ref<ScrollList> list = control->get<Button>() ? control->get_in_parents<ScrollList>() : nullptr;
    // Only vertical travel counts: from y 100, a move to 124 still belongs to the button and one
    // to 125 goes to the list. The button is released uncompleted first, and the list is gripped
    // at the present point, so it doesn't jump by the distance already travelled.
    if (list && std::abs(point.y - began_at.y) > drag_threshold) {
        let_go(pointer, false);
        take_hold(pointer, *list, point);
    } else if (const std::optional<vec2> local = view_to_local(*control, point)) {
        control->drag(*local);
    }
}

void follow_mouse() {
    const vec2 point = pixel_to_view(input::mouse_position());
    const bool moved = std::exchange(state.mouse, input::mouse_position()) != input::mouse_position();
    // A resting mouse gains no hover from a control that appears under it, but it loses one that
    // is gone or has moved away.
    if (moved || input::wheel() != 0)
        state.hovered = control_at(point);
    else if (state.hovered && (!state.hovered->live() || !is_under(*state.hovered, point)))
        state.hovered = nullptr;

    if (input::wheel() == 0 || !state.hovered) return;
    if (const Ref<ScrollList> list = state.hovered->get_in_parents<ScrollList>(); list && list->usable())
        list->guarded([&] { list->scroll_by(-input::wheel() * scroll_per_notch); });
}

void answer_pointers() {
    follow_mouse();
    // Goes through a copy, since following a pointer can remove its grip or add a new one. New
    // presses come afterwards, so they are first followed in the next pass.
    for (const auto& [pointer, grip] : std::map(state.grips)) follow(pointer);
    for (const input::Pointer& pointer : input::pointers())
        if (pointer.pressed) press(pointer.id, pixel_to_view(pointer.position));
    feed_touch_controls();
}

[[maybe_unused]] const bool joined = (input::on_screen::set_pass(answer_pointers), true);
// Grips are dropped here without a release.
const world::System forget(world::Phase::Reset, [] { state = {}; });

} // namespace

// Finds the front control first and asks only then whether something covers it. A covered one
// therefore gives nothing, not the next control behind it.
Ref<Control> control_at(vec2 point) {
    Control* top = nullptr;
    each<Control>([&](Control& control) {
        if (is_under(control, point) && (!top || is_in_front(control, *top))) top = &control;
    });
    return top && !is_covered(*top, point) ? top : nullptr;
}

Ref<Control> hovered_control() {
    return state.hovered;
}

} // namespace engine
