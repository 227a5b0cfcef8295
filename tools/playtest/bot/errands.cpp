#include "playtest/bot/errands.h"

#include "engine/physics/collider.h"
#include "game/stage/pickups/goal.h"
#include "game/stage/pickups/items.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

namespace playtest {
namespace {

// How many units of way further off something more urgent may be, and still come first.
namespace reluctance {
constexpr float needed_food = 0, coin = 30, enemy = 42, crate = 70, keepsake = 80, spare_food = 110, chest = 170,
                trigger = 220, search = 500, put_off = 900, waiting = 2000;
}

constexpr std::uint64_t searching = ~0ull, waiting = searching - 1;
constexpr float patience = 9, put_off_seconds = 12, search_after = 8;
constexpr int search_spacing = 8;

std::pair<int, int> district_of(vec2 point) {
    return {floor_to_int(point.x / search_spacing), floor_to_int(point.y / search_spacing)};
}

float reluctance_of(const Thing& pickup, const Player& hero) {
    if (pickup.collider->get<Goal>()) return reluctance::chest;
    const Ref<Items> item = pickup.collider->get<Items>();
    if (!item) return reluctance::keepsake;
    if (item->ObscuredHeal == 0) return reluctance::coin;
    return hero.health < hero.maxHealth * 3 / 4 ? reluctance::needed_food : reluctance::spare_food;
}

} // namespace

bool Errands::put_off(const Thing& thing) const {
    const auto pursuit = pursuits_.find(thing.collider->serial());
    return pursuit != pursuits_.end() && pursuit->second.put_off_until > timing::now();
}

void Errands::offer_attack(const Thing& target, const Weapon& weapon, float reluctance, Chart& chart) const {
    constexpr int rays = 24;
    constexpr float closest = 2;
    const float best_far = std::min(0.8f * weapon.furthest, 15.f), best_near = 0.75f * best_far;
    // What can't be hit from the usual distance may be hit from close by.
    const auto pursuit = pursuits_.find(target.collider->serial());
    const float closing = pursuit != pursuits_.end() && pursuit->second.in_vain > patience / 2 ? 0.5f : 1;
    if (put_off(target)) reluctance += reluctance::put_off;

    for (int ray = 0; ray < rays; ++ray) {
        const vec2 direction = direction_of(360.f * float(ray) / rays);
        for (float out = 1; out < target.extent + weapon.furthest; ++out) {
            const vec2 place = target.centre + direction * out;
            const float gap = target.distance(place);
            if (gap > weapon.furthest || (gap > 0.5f && !weapon.passes_walls && chart.stops_shots(place))) break;
            const float off_best = std::max({best_near * closing - gap, gap - best_far * closing, 0.f});
            if (gap > closest) chart.offer(place, reluctance + 2.5f * off_best, target.collider->serial());
        }
    }
}

void Errands::offer_touch(const Thing& thing, float reluctance, Chart& chart) const {
    if (put_off(thing)) reluctance += reluctance::put_off;
    const physics::Bounds bounds = thing.hull.bounds();
    const vec2 low = glm::max(glm::floor(bounds.min), chart.area().min),
               high = glm::min(bounds.max + 1.f, chart.area().max);
    const vec2 stride = glm::ceil((high - low) / 24.f);
    for (float y = low.y; y < high.y; y += stride.y)
        for (float x = low.x; x < high.x; x += stride.x)
            if (const float gap = thing.distance({x, y}); gap < 0.5f)
                chart.offer({x, y}, reluctance + 2 * std::max(gap + 1, 0.f), thing.collider->serial());
}

void Errands::offer_search(Chart& chart) {
    const auto [left, bottom] = district_of(chart.area().min);
    const auto [right, top] = district_of(chart.area().max);
    for (int y = bottom; y <= top; ++y)
        for (int x = left; x <= right; ++x)
            if (!searched_.contains({x, y}))
                chart.offer((vec2(x, y) + 0.5f) * float(search_spacing), reluctance::search, searching);
}

void Errands::judge_progress(std::uint64_t aim, float way, const Sight& sight) {
    const double now = timing::now();
    const float elapsed = std::min(float(now - std::exchange(last_plan_, now)), 1.f);
    for (const auto* targets : {&sight.enemies, &sight.crates}) {
        for (const Thing& target : *targets) {
            Pursuit& pursuit = pursuits_[target.collider->serial()];
            if (pursuit.health == target.health) continue;
            pursuit = {.health = target.health};
            last_progress_ = now;
        }
    }
    if (aim == searching || aim == waiting || aim == 0) return;

    Pursuit& pursuit = pursuits_[aim];
    if (pursuit.put_off_until > now) return;
    pursuit.in_vain += elapsed;
    if (way < pursuit.least_way - 3) {
        pursuit.least_way = way;
        pursuit.in_vain = 0;
        last_progress_ = now;
    } else if (pursuit.in_vain > patience) {
        pursuit = {.health = pursuit.health, .put_off_until = now + put_off_seconds};
    }
}

void Errands::plan(const Player& hero, const Weapon& weapon, const Sight& sight, Chart& chart) {
    const vec2 at = hero.position();
    // After a story scene, the wait for something to happen starts anew.
    if (timing::now() - last_plan_ > 1) last_progress_ = timing::now();
    searched_.insert(district_of(at));

    for (const Thing& enemy : sight.enemies) offer_attack(enemy, weapon, reluctance::enemy, chart);
    for (const Thing& crate : sight.crates) offer_attack(crate, weapon, reluctance::crate, chart);
    for (const Thing& pickup : sight.pickups) offer_touch(pickup, reluctance_of(pickup, hero), chart);
    for (const Thing& trigger : sight.triggers) {
        if (trigger.distance(at) < 0.8f) entered_.insert(trigger.collider->stint());
        if (!entered_.contains(trigger.collider->stint())) offer_touch(trigger, reluctance::trigger, chart);
    }
    const bool lost = timing::now() - last_progress_ > search_after && !StageManager::instance->Clear;
    if (lost) offer_search(chart);
    chart.offer(at, reluctance::waiting, waiting);
    for (const float height : {2.f, 4.f, 6.f}) chart.offer(at + vec2(0, height), reluctance::waiting, waiting);

    const std::uint64_t aim = chart.plan(at);
    if (lost && aim == waiting) searched_.clear();
    judge_progress(aim, chart.way_from(at), sight);
}

} // namespace playtest
