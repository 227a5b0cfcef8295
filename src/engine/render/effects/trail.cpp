#include "engine/render/effects/trail.h"

#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float mark_spacing = 0.2f;

const world::System step(world::Phase::Effects, [] { each<Trail>([](Trail& trail) { trail.advance(); }); });

} // namespace

DESCRIBE_DERIVED(Trail, Stroke, lifetime, clear)

void Trail::clear() {
    marks_.clear();
    latest_.reset();
}

void Trail::advance() {
    std::erase_if(marks_, [&](const Mark& mark) { return timing::now() - mark.time > 2 * lifetime; });
    if (latest_ && glm::distance(*latest_, position()) < mark_spacing) return;
    // A place is marked when the object leaves it, since the object is drawn up to a physics step behind.
    if (latest_) marks_.push_back({*latest_, timing::now()});
    latest_ = position();
}

void Trail::draw(DrawList& list) const {
    std::vector<Knot> path{{object().drawn_pose().position, 0}};
    for (auto mark = marks_.rbegin(); mark != marks_.rend() && path.back().along < 1; ++mark) {
        const Knot& last = path.back();
        const float along = float(timing::now() - mark->time) / lifetime;
        // The tail ends between two marks, so that it draws in smoothly.
        if (along > 1)
            path.push_back({blend(last.position, mark->position, (1 - last.along) / (along - last.along)), 1});
        else
            path.push_back({mark->position, along});
    }
    draw_path(list, path);
}

} // namespace engine
