/*
 * Plays the hero's next second through in small steps and picks the dodge that costs least.
 * `think` gathers the nearest threats, rehearses the plain way and, if that brings harm, 27
 * dodges; `steer` then turns the choice into a move and a rise for the present moment. Both go
 * through the same `steering` rule, so the hero acts as it was rehearsed. The pointers in
 * `threats_` are followed only during `think`, so they needn't outlive the sight's dangers.
 */
#include "playtest/bot/pilot.h"

#include "engine/physics/body.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

namespace playtest {
namespace {

constexpr int rehearsal_steps = 18;
constexpr float step_seconds = 0.055f, foresight = rehearsal_steps * step_seconds;
constexpr std::size_t most_threats = 48;
// In units of way, for each step of a rehearsal.
constexpr float hit_cost = 120, graze_cost = 5, lava_cost = 400;

} // namespace

/// The hero's motion, as far as it can be foreseen.
struct Pilot::Flight {
    explicit Flight(const Player& hero)
        : at(hero.position()), push(hero.pushX, hero.pushY), lift(hero.jumpVal), speed(hero.speedBonus) {}

    /// The height at which it would stop rising if it let go now.
    float peak() const { return at.y + (lift > 0 ? lift * lift / (2 * Player::sink_acceleration * speed) : 0); }

    void advance(Steering steering, const Chart& chart) {
        const float top = Player::rise_speed * speed;
        lift = steering.rise ? top : move_towards(lift, -top, Player::sink_acceleration * speed * step_seconds);
        const vec2 current = chart.current_at(at);
        // Without a current, a push up or down fades by 0.55 a step, while one to the side ends at
        // once.
        push = {current.x, current.y != 0 ? current.y : move_towards(push.y, 0, 10 * step_seconds)};
        const vec2 step = (vec2(steering.move * Player::run_speed * speed, lift) + push) * step_seconds;
        // The axes are tried one at a time, so that a hero against a wall still slides along it.
        for (const vec2 part : {vec2(step.x, 0), vec2(0, step.y)})
            if (!chart.blocked(at + part + 0.4f * glm::sign(part))) at += part;
    }

    vec2 at, push;
    float lift, speed;
};

Pilot::Steering Pilot::steering(const Flight& flight, const Dodge& dodge, float elapsed, const Chart& chart) {
    // One tap lifts a hero by more than a unit, so it lets itself sink a little below the height that it wants.
    const auto below = [&](float height) { return flight.peak() < height - 0.5f; };
    if (elapsed < dodge.seconds)
        return {dodge.direction.x, dodge.direction.y == 0 ? below(dodge.height) : dodge.direction.y > 0};
    const vec2 next = chart.next_from(flight.at);
    // Full speed while the point is two thirds of a unit or more to the side, then slower, so that
    // the hero doesn't swing past it.
    return {std::clamp(1.5f * (next.x - flight.at.x), -1.f, 1.f), below(next.y)};
}

float Pilot::harm_at(vec2 point, float seconds) const {
    const float margin = 0.7f + 0.9f * seconds;
    float nearest = margin;
    for (const Thing* threat : threats_) {
        const vec2 apart = threat->centre_in(seconds) - point;
        const float reach = threat->extent + 1 + margin + threat->top_speed * seconds;
        // A cheap test by circles comes before the exact distance, which walks the whole outline.
        if (glm::dot(apart, apart) > reach * reach) continue;
        // Fast things are taken as larger, or they could slip through between two steps.
        const float blur = std::min(threat->top_speed * step_seconds / 4, 1.f);
        nearest = std::min(nearest, threat->distance(point, seconds) - 1 - blur);
    }
    // A deeper overlap costs more, about 120 at the edge and 132 a unit in, so the way out is
    // still preferred when no dodge avoids the hit. With no threat in reach, `nearest` equals the
    // margin and the harm is 0.
    return nearest < 0.1f ? hit_cost * (1 - 0.1f * nearest) : graze_cost * (1 - nearest / margin);
}

std::pair<float, float> Pilot::rehearse(Flight flight, const Dodge& dodge, const Chart& chart) const {
    const float way_at_start = chart.way_from(flight.at);
    float harm = 0, lost_way = 0;
    for (int step = 0; step < rehearsal_steps; ++step) {
        const float elapsed = float(step) * step_seconds;
        flight.advance(steering(flight, dodge, elapsed, chart), chart);
        // What is further off is less certain, and can still be dodged later.
        const float certainty = std::pow(0.86f, float(step));
        // Lava isn't scaled by `caution_`, so it is shunned even while hits don't count.
        harm += certainty *
                (caution_ * harm_at(flight.at, elapsed + step_seconds) + (chart.burns(flight.at) ? lava_cost : 0));
        lost_way += (chart.way_from(flight.at) - way_at_start) / rehearsal_steps;
    }
    return {harm, harm + lost_way};
}

void Pilot::think(const Player& hero, const Sight& sight, const Chart& chart) {
    const Flight flight(hero);
    const StageManager& stage = *StageManager::instance;
    caution_ = stage.Clear || stage.isFinalSkillInvincible ? 0 : stage.isSkillShielded ? 0.1f : 1;

    std::vector<std::pair<float, const Thing*>> by_nearness;
    for (const Thing& danger : sight.dangers) {
        float gap = Chart::far;
        // The hero's own run is taken off, so a danger counts if the two could nearly meet within
        // the foresight.
        for (float seconds = 0; seconds < foresight; seconds += 3 * step_seconds)
            gap = std::min(gap, danger.distance(flight.at, seconds) - Player::run_speed * flight.speed * seconds);
        if (gap < 6) by_nearness.emplace_back(gap, &danger);
    }
    std::ranges::sort(by_nearness);
    threats_.clear();
    for (const auto& [gap, danger] : by_nearness)
        if (threats_.size() < most_threats) threats_.push_back(danger);

    dodge_ = {};
    dodge_start_ = timing::now();
    // An empty dodge lasts 0 seconds, so this rehearses the plain way. With little harm it is
    // kept; otherwise a dodge must beat its cost with lost way included, and on a tie the earlier
    // choice stays.
    auto [harm, least_cost] = rehearse(flight, dodge_, chart);
    if (harm < 0.5f) return;
    for (const float seconds : {0.2f, 0.5f, foresight}) {
        for (const float x : {0.f, -1.f, 1.f}) {
            for (const float y : {0.f, 1.f, -1.f}) {
                const Dodge dodge{{x, y}, seconds, flight.at.y};
                const float cost = rehearse(flight, dodge, chart).second;
                if (cost >= least_cost) continue;
                least_cost = cost;
                dodge_ = dodge;
            }
        }
    }
}

Pilot::Steering Pilot::steer(const Player& hero, const Chart& chart) const {
    return steering(Flight(hero), dodge_, float(timing::now() - dodge_start_), chart);
}

} // namespace playtest
