/*
 * Offers enemies, crates, pickups and triggers as places with a reluctance, lets the chart pick
 * the one that is cheapest to reach, and judges whether the choice is paying off. `plan` drives
 * this: it gathers the offers, has the chart plan, and only then calls `judge_progress`, which
 * needs the fresh ways. What the judging finds is kept by collider serial and makes later offers
 * dearer or moves them closer to the target. If nothing gets nearer or is hit for long enough,
 * unvisited districts are offered as well.
 */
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
// A coin at a way of 50 costs about 80 and an enemy at 30 about 72, so the enemy comes first.
constexpr float needed_food = 0, coin = 30, enemy = 42, crate = 70, keepsake = 80, spare_food = 110, chest = 170,
                trigger = 220, search = 500, put_off = 900, waiting = 2000;
}

constexpr std::uint64_t searching = ~0ull, waiting = searching - 1;
constexpr float patience = 9, put_off_seconds = 12, search_after = 8;
/// A crate is hit for so many seconds; if it would take longer than a siege at that pace, it is left alone.
constexpr float crate_trial = 4, siege = 30;
constexpr int search_spacing = 8;

// Flooring keeps the districts on both sides of 0 apart: 3 falls in district 0, and -3 in district
// -1.
std::pair<int, int> district_of(vec2 point) {
    return {floor_to_int(point.x / search_spacing), floor_to_int(point.y / search_spacing)};
}

bool is_chest(const Thing& pickup) {
    const Collider& collider = *pickup.collider;
    return collider.get<Goal>() || collider.get<EventGoal>() || collider.get<ArenaGoal>();
}

const Thing* find(const std::vector<Thing>& things, std::uint64_t serial) {
    for (const Thing& thing : things)
        if (thing.collider->serial() == serial) return &thing;
    return nullptr;
}

float reluctance_of(const Thing& pickup, const Player& hero) {
    if (is_chest(pickup)) return reluctance::chest;
    const Ref<Items> item = pickup.collider->get<Items>();
    if (!item) return reluctance::keepsake;
    if (item->ObscuredHeal == 0) return reluctance::coin;
    return hero.health < hero.maxHealth * 3 / 4 ? reluctance::needed_food : reluctance::spare_food;
}

} // namespace

bool Errands::put_off(const Thing& thing) const {
    const auto pursuit = pursuits_.find(thing.collider->serial());
    return hopeless_.contains(thing.collider->serial()) ||
           (pursuit != pursuits_.end() && pursuit->second.put_off_until > timing::now());
}

void Errands::offer_attack(const Thing& target, const Weapon& weapon, float reluctance, Chart& chart) const {
    constexpr int rays = 24;
    constexpr float closest = 2;
    const float best_far = std::min(0.8f * weapon.furthest, 15.f), best_near = 0.75f * best_far;
    // What can't be hit from the usual distance may be hit from close by.
    const auto pursuit = pursuits_.find(target.collider->serial());
    // With a reach of 20 the preferred gap is 11.25 to 15; after 4.5 seconds in vain it halves to
    // about 5.6 to 7.5.
    const float closing = pursuit != pursuits_.end() && pursuit->second.in_vain > patience / 2 ? 0.5f : 1;
    // Put off means dearer, not barred: an enemy at 942 still comes before waiting at 2000.
    if (put_off(target)) reluctance += reluctance::put_off;

    for (int ray = 0; ray < rays; ++ray) {
        const vec2 direction = direction_of(360.f * float(ray) / rays);
        for (float out = 1; out < target.extent + weapon.furthest; ++out) {
            const vec2 place = target.centre + direction * out;
            const float gap = target.distance(place);
            // Solid ground ends the ray, unless the weapon passes walls. Within half a unit of the
            // target it is ignored, so that a target touching a wall can still be approached.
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
    // This keeps to about 24 samples a side, however large the thing: 60 units give a stride of 3.
    // Off the chart the stride may be 0, but then the loops don't run.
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

void Errands::judge_progress(std::uint64_t aim, vec2 at, const Weapon& weapon, const Sight& sight, const Chart& chart) {
    const double now = timing::now();
    const float elapsed = std::min(float(now - std::exchange(last_plan_, now)), 1.f);
    for (const auto* targets : {&sight.enemies, &sight.crates}) {
        for (const Thing& target : *targets) {
            // A first sighting counts as progress too, since a new pursuit starts with a health of
            // 0. This comes before the return below, so that a hit on any target counts, not just
            // one on the aim.
            Pursuit& pursuit = pursuits_[target.collider->serial()];
            if (pursuit.health == target.health) continue;
            pursuit = {.health = target.health};
            last_progress_ = now;
        }
    }
    if (aim == searching || aim == waiting || aim == 0) return;

    Pursuit& pursuit = pursuits_[aim];
    if (pursuit.put_off_until > now) return;
    try_crate(aim, at, weapon, sight, chart, elapsed);
    const float way = chart.way_from(at);
    pursuit.in_vain += elapsed;
    // Small gains don't count: from 40, a way of 38 is no progress but 36 is. A fresh pursuit
    // starts at `far`, so the first way found for it counts.
    if (way < pursuit.least_way - 3) {
        pursuit.least_way = way;
        pursuit.in_vain = 0;
        last_progress_ = now;
    } else if (pursuit.in_vain > patience) {
        // The health is carried over, or the next call would take the difference for a hit and
        // lift the delay.
        pursuit = {.health = pursuit.health, .put_off_until = now + put_off_seconds};
    }
}

void Errands::try_crate(std::uint64_t aim, vec2 at, const Weapon& weapon, const Sight& sight, const Chart& chart,
                        float elapsed) {
    const Thing* crate = find(sight.crates, aim);
    if (!crate || !weapon.aim_at(*crate, at, chart)) return;
    Trial& trial = trials_[aim];
    if (trial.seconds == 0) trial.health = crate->health;
    trial.seconds += elapsed;
    if (trial.seconds < crate_trial) return;
    const float lost = float(trial.health - crate->health);
    // A crate brought from 100 to 89 in 4 seconds is hopeless, as 11 * 30 is below 89 * 4. Brought
    // to 88, it passes with 360 against 352, and a new trial begins.
    if (lost * siege < float(crate->health) * trial.seconds) hopeless_.insert(aim);
    trial = {};
}

void Errands::plan(const Player& hero, const Weapon& weapon, const Sight& sight, Chart& chart) {
    const vec2 at = hero.position();
    // After a story scene, the wait for something to happen starts anew.
    if (timing::now() - last_plan_ > 1) last_progress_ = timing::now();
    searched_.insert(district_of(at));

    for (const Thing& enemy : sight.enemies) offer_attack(enemy, weapon, reluctance::enemy, chart);
    // Crates are for the way to the chest; once it is out, the stage is won.
    const bool chest_out = std::ranges::any_of(sight.pickups, is_chest);
    for (const Thing& crate : sight.crates)
        offer_attack(crate, weapon, reluctance::crate + (chest_out ? reluctance::put_off : 0), chart);
    for (const Thing& pickup : sight.pickups) offer_touch(pickup, reluctance_of(pickup, hero), chart);
    for (const Thing& trigger : sight.triggers) {
        if (trigger.distance(at) < 0.8f) entered_.insert(trigger.collider->stint());
        if (!entered_.contains(trigger.collider->stint())) offer_touch(trigger, reluctance::trigger, chart);
    }
    const bool lost = timing::now() - last_progress_ > search_after && !StageManager::instance->Clear;
    if (lost) offer_search(chart);
    // Waiting costs more than the other offers, so it wins when little else can be reached. The
    // higher places serve when the hero is in lava, where its own cell is refused.
    chart.offer(at, reluctance::waiting, waiting);
    for (const float height : {2.f, 4.f, 6.f}) chart.offer(at + vec2(0, height), reluctance::waiting, waiting);

    const std::uint64_t aim = chart.plan(at);
    // Waiting won although a search was on, so no unsearched district is within reasonable reach,
    // and the search starts over.
    if (lost && aim == waiting) searched_.clear();
    judge_progress(aim, at, weapon, sight, chart);
}

} // namespace playtest
