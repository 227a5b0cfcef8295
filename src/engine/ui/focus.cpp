/*
 * Keeps one control in focus for the keys and the pad, and turns their presses into submits,
 * nudges, moves and back actions. In a frame, answer_keys settles the holder first, then reads the
 * direction, submit and back, acts on the holder, and last animates the controls. The state shared
 * by these functions carries the holder, the history and the repeat clock between frames.
 * focus::set feeds the history, from which find_holder picks again in the next frame.
 */
#include "engine/ui/focus.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointers.h"
#include "engine/ui/scroll_list.h"

namespace engine {
namespace {

constexpr float least_push = 0.5f;
constexpr double first_repeat = 0.4, later_repeats = 0.11;
constexpr size_t longest_history = 32;
// A control that is out of line counts as this many times farther, so the focus keeps to its row or column.
constexpr float sideways_cost = 4;

struct State {
    std::vector<Ref<Selectable>> history; // the latest first
    Ref<Selectable> current;
    vec2 direction{0};
    double repeat_at = 0;
    bool back_answered = false;
} state;

/// What is scrolled out of a list can be reached as long as the list can.
const Node& window_of(const Selectable& control) {
    const Ref<ScrollList> list = control.get_in_parents<ScrollList>();
    return list ? static_cast<const Node&>(*list) : control;
}

bool is_free(const Selectable& control) {
    return control.usable() && !is_covered(control, centre_of(view_bounds(window_of(control))));
}

bool is_reachable(const Selectable& control) {
    return control.usable() && is_on_screen(window_of(control)) && is_free(control);
}

// Walks the history from the latest, passing over controls that are gone or can't take the focus
// now. With no match, the reachable control with the lowest serial gets it, and without one of
// those the result is empty.
Ref<Selectable> find_holder() {
    for (const Ref<Selectable>& control : state.history) {
        // The latest may lie off screen: the camera can still be gliding to it.
        const bool latest = &control == &state.history.front();
        if (control && control->focusable && (latest ? is_free(*control) : is_reachable(*control))) return control;
    }
    Selectable* first = nullptr;
    each<Selectable>([&](Selectable& control) {
        if (control.focusable && (!first || control.serial() < first->serial()) && is_reachable(control))
            first = &control;
    });
    return first;
}

void hand_to(const Ref<Selectable>& control) {
    // An unchanged holder ends here, so a list is scrolled to it once and isn't pulled back in
    // later frames. An empty control still clears the focus.
    if (std::exchange(state.current, control) == control || !control) return;
    if (const Ref<ScrollList> list = control->get_in_parents<ScrollList>())
        list->guarded([&] { list->reveal(*control); });
}

Ref<Selectable> neighbour(const Selectable& from, vec2 direction) {
    const Bounds start = view_bounds(from);
    // The axis at right angles to the direction: 0, for x, when moving up or down.
    const int across = direction.x == 0 ? 0 : 1;
    Selectable* best = nullptr;
    float least_cost = INFINITY;
    for (const Ref<Selectable>& control : find_all<Selectable>()) {
        if (control.get() == &from || !control->focusable || !is_reachable(*control)) continue;
        // From outside, a list is entered at what it shows.
        if (!is_on_screen(*control) && &window_of(*control) != &window_of(from)) continue;
        const Bounds bounds = view_bounds(*control);
        const vec2 offset = centre_of(bounds) - centre_of(start);
        const vec2 gap = glm::max(glm::abs(offset) - (bounds.size() + start.size()) / 2.f, 0.f);
        const float ahead = glm::dot(offset, direction);
        // The centre must lie ahead by at least half the smaller of the two extents, which rules
        // out controls beside or behind.
        if (ahead < std::abs(glm::dot(glm::min(start.size(), bounds.size()), direction)) / 2) continue;
        // Moving down from a 200 x 100 control, one of the same size 150 below has a gap of 50 and
        // costs 50 + 150 / 10 = 65. Shifted 300 sideways as well, it has a side gap of 100 and
        // costs about 50 + 400 + 34 = 484.
        float cost = gap[1 - across] + gap[across] * sideways_cost + glm::length(offset) / 10;
        // A list is left only at its end.
        if (!control->is_within(window_of(from))) cost += whole_view().size().x;
        if (cost < least_cost) least_cost = cost, best = control.get();
    }
    return best;
}

/// The direction pressed in this frame, or repeated while it is held.
vec2 direction_step() {
    const vec2 push(input::axis("Horizontal"), input::axis("Vertical"));
    const int axis = std::abs(push.x) > std::abs(push.y) ? 0 : 1;
    vec2 direction(0);
    if (std::abs(push[axis]) >= least_push) direction[axis] = glm::sign(push[axis]);

    const bool fresh = std::exchange(state.direction, direction) != direction;
    // A key that was already down when a menu opened must not run through it.
    if (!state.current) state.repeat_at = INFINITY;
    if (!state.current || (!fresh && timing::real_now() < state.repeat_at)) return vec2(0);
    // A direction held from second 0 steps at 0, at 0.4 and then about every 0.11 seconds.
    state.repeat_at = timing::real_now() + (fresh ? first_repeat : later_repeats);
    return direction;
}

bool answer_back() {
    Button* button = nullptr;
    each<Button>([&](Button& other) {
        if (other.answers_back && is_reachable(other) && (!button || is_in_front(other, *button))) button = &other;
    });
    Panel* panel = nullptr;
    each<Panel>([&](Panel& other) {
        const bool in_charge = !other.on_back.empty() && (!state.current || state.current->is_within(other));
        if (in_charge && (!panel || is_in_front(other, *panel))) panel = &other;
    });
    // With both a panel and a button ready to answer, the one in front gets the key.
    if (panel && (!button || is_in_front(*panel, *button)))
        panel->guarded([&] { panel->on_back(); });
    else if (button)
        button->guarded([&] { button->click(); });
    return panel || button;
}

void answer_keys() {
    hand_to(find_holder());
    const vec2 direction = direction_step();
    const bool submitted = input::pressed("Submit");
    state.back_answered = input::pressed("Back") && answer_back();
    if (const Ref<Selectable> holder = state.current; holder && !state.back_answered) {
        // Noted in the history before acting, so that whatever the action focuses lands in front
        // of it and this holder comes next.
        if (submitted || direction != vec2(0)) focus::set(holder);
        holder->guarded([&] {
            if (submitted)
                holder->submit();
            else if (direction != vec2(0) && !holder->nudge(direction))
                focus::set(neighbour(*holder, direction));
        });
    }
    const Control* hovered = hovered_control().get();
    each<Selectable>(
        [&](Selectable& control) { control.animate(&control == state.current.get(), &control == hovered); });
}

const world::System keys(world::Phase::Widgets, answer_keys);
const world::System forget(world::Phase::Reset, [] { state = {}; });

} // namespace

Ref<Selectable> focus::current() {
    return state.current && state.current->usable() ? state.current : nullptr;
}

void focus::set(const Ref<Selectable>& control) {
    if (!control) return;
    std::erase(state.history, control);
    state.history.insert(state.history.begin(), control);
    if (state.history.size() > longest_history) state.history.pop_back();
    // Otherwise the entry waits in the history, and find_holder hands the focus over once the
    // control is free.
    if (control->focusable && control->usable()) hand_to(control);
}

bool focus::back_answered() {
    return state.back_answered;
}

} // namespace engine
