/*
 * Scrolls the content by setting its local height offset, between 0 and the amount by which it is
 * taller than the window. A drag moves it directly, while `scroll_by` and `reveal` only set a
 * distance to glide. `on_after_frame` spends that distance in shrinking steps, then clamps, places
 * the content and brings the bar into line.
 */
#include "engine/ui/scroll_list.h"

#include "engine/ui/rect.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

constexpr float glide_per_frame = 0.1f;
// A flick carries on for as far as the finger would have gone in this many frames.
constexpr float flick_frames = 20;
constexpr float reveal_margin = 30;

} // namespace

DESCRIBE_DERIVED(ScrollList, Control, content, bar, scrolled, scroll_by)

float ScrollList::range() const {
    return std::max(content->area().size().y - area_of(*this).size().y, 0.f);
}

void ScrollList::scroll_by(float distance) {
    // Clamps the goal, not the step: at 100 with 50 to go and a range of 350, a further 300 aims
    // for 350 and leaves 250 to glide.
    glide_ = std::clamp(scrolled + glide_ + distance, 0.f, range()) - scrolled;
}

void ScrollList::reveal(const Node& inner) {
    const Bounds window = area_of(*this), area = area_of(inner);
    const float above = to_local(inner.to_world(area.max)).y + reveal_margin - window.max.y;
    const float below = window.min.y - to_local(inner.to_world(area.min)).y + reveal_margin;
    glide_ = 0;
    // If both ends stick out, the upper one wins.
    scroll_by(above > 0 ? -above : std::max(below, 0.f));
}

void ScrollList::on_press(vec2 point) {
    pointer_y_ = point.y;
    glide_ = 0;
}

void ScrollList::on_drag(vec2 point) {
    const float moved = point.y - std::exchange(pointer_y_, point.y);
    scrolled += moved;
    glide_ = blend(glide_, moved * flick_frames, 0.2f);
}

void ScrollList::on_after_frame() {
    // A bar value other than the one stored below was set from outside, so the list follows it and
    // drops its glide.
    if (bar && bar->value != bar_value_) {
        scrolled = bar->value * range();
        glide_ = 0;
    }
    if (!held()) {
        const float step = glide_ * glide_per_frame;
        scrolled += step;
        glide_ -= step;
    }
    scrolled = std::clamp(scrolled, 0.f, range());
    content->set_local_y(scrolled);
    if (bar) bar->value = bar_value_ = range() > 0 ? scrolled / range() : 0;
}

} // namespace engine
