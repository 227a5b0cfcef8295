/*
 * Boils a skill down to a use, a range and a flight, then finds a direction that hits a given
 * target. The constructor sorts the skill once; aim_at then answers for each target. Shots are
 * aimed ahead of the target, sent on an arc by launch_towards and checked against walls by
 * flies_clear, while other uses point at the target's outline. An empty result means no hit from
 * there.
 */
#include "playtest/bot/weapon.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/player/skill.h"

namespace playtest {
namespace {

/// A player doesn't shoot at what is off the screen.
constexpr float longest_shot = 32;
/// Few things keep their course for longer.
constexpr float longest_lead = 0.7f;
/// An attack that is set down further away than this misses what is close, by more than its own spread.
constexpr float placed_from = 8, placed_spread = 5;

} // namespace

Weapon::Weapon(const Skill& skill) {
    const float offset = skill.spawnPos ? glm::distance(vec2(skill.spawnPos->position()), vec2(skill.position())) : 0;
    if (!skill.startPos.empty()) {
        const Projectile& shot = *skill.Projectile[0];
        use = Use::Shot;
        shot_speed = std::max(shot.launchForce, 1.f);
        shot_fall = shot.rb->type == BodyType::Dynamic ? physics::gravity.y * shot.rb->gravity_scale : 0;
        passes_walls = shot.penetrateWall;
        // Speed 20 for 1 s gives 19, a little short of the full flight; for 2 s it would give 38,
        // so the cap of 32 applies.
        furthest = std::min(0.95f * shot_speed * shot.Time, longest_shot);
    } else if (offset > placed_from) {
        use = Use::Blow;
        // An offset of 12 works from 2 to 14.5. An offset of 9 gives -1 here, which aim_at takes
        // as no lower limit.
        nearest = offset - 2 * placed_spread;
        furthest = offset + placed_spread / 2;
        passes_walls = true;
    } else if (skill.Melee) {
        for (const Ref<Collider>& part : skill.Melee->get_in_children<Collider>())
            if (part->layer == Layer::named("Aura")) use = Use::Healing;
        const Ref<Collider> blow = skill.Melee->get<Collider>();
        // A blow found here overrides Healing; with neither, the use stays Summons.
        if (blow && blow->layer == Layer::named("PlayerAttack") && !blow->body()) {
            use = Use::Blow;
            furthest = offset + blow->hull().bounds().max.x - skill.Melee->position().x - 0.3f;
            passes_walls = true;
        }
    }
}

/// The flatter of the two arcs.
std::optional<vec2> Weapon::launch_towards(vec2 from, vec2 to) const {
    const vec2 way = to - from;
    if (shot_fall == 0 || std::abs(way.x) < 0.1f) return normalized(way);
    const float speed2 = shot_speed * shot_speed, gravity = -shot_fall;
    // What stands under the root when solving for the launch slope; below zero the target is out
    // of reach. Speed 10, gravity 10 and a way of (6, 0) leave 6400, so the shot goes along (6,
    // 2).
    const float spare = speed2 * speed2 - gravity * (gravity * way.x * way.x + 2 * way.y * speed2);
    if (spare < 0) return std::nullopt;
    return normalized({way.x, (speed2 - std::sqrt(spare)) / gravity});
}

bool Weapon::flies_clear(const Thing& target, vec2 from, vec2 direction, float seconds, const Chart& chart) const {
    // With a speed of 1, the seconds passed in for a blow are simply its distance.
    const float speed = use == Use::Shot ? shot_speed : 1;
    const vec2 edge = 0.4f * vec2(-direction.y, direction.x);
    for (float flown = 1 / speed; flown < seconds; flown += 0.7f / speed) {
        const vec2 at = from + (direction * speed + vec2(0, shot_fall * flown / 2)) * flown;
        if (chart.stops_shots(at + edge) || chart.stops_shots(at - edge)) return target.distance(at) < 0.4f;
    }
    return true;
}

std::optional<vec2> Weapon::aim_at(const Thing& target, vec2 from, const Chart& chart) const {
    const float gap = target.distance(from, 0.08f);
    if (gap > furthest || (nearest > 0 && gap + target.extent < nearest)) return std::nullopt;

    if (use != Use::Shot) {
        // Straight at the nearest part of its outline.
        const auto slope = [&](vec2 step) {
            // Positive when this step brings the outline nearer, so the two slopes together point
            // towards it.
            return target.distance(from - step, 0.08f) - target.distance(from + step, 0.08f);
        };
        vec2 direction = normalized({slope({0.1f, 0}), slope({0, 0.1f})});
        if (gap < 1 || direction == vec2(0)) direction = direction_of(angle_of(target.centre - from));
        return passes_walls || flies_clear(target, from, direction, gap, chart) ? std::optional(direction)
                                                                                : std::nullopt;
    }

    vec2 mark = target.centre;
    // Flight time and mark depend on each other, so the second round corrects the first. At speed
    // 20, a gap of 10 to a target fleeing at 4 gives 0.5 s and a lead of 2, then 0.6 s and 2.4.
    for (int round = 0; round < 2; ++round) {
        const float seconds =
            std::max(gap + glm::distance(mark, from) - glm::distance(target.centre, from), 0.f) / shot_speed;
        const vec2 ahead = target.centre_in(std::min(seconds, longest_lead));
        if (!chart.stops_shots(ahead)) mark = ahead;
    }
    // A large target that is half hidden may still show its top or its bottom.
    for (const float lift : {0.f, 0.6f, -0.6f}) {
        const vec2 spot = mark + vec2(0, lift * target.extent);
        // Tested on the hull where it is now: a wide, flat target has nothing at 0.6 of its extent
        // above the centre.
        if (target.distance(target.centre + spot - mark) > 0) continue;
        const auto direction = launch_towards(from, spot);
        if (!direction || *direction == vec2(0)) continue;
        const float seconds = (glm::distance(from, spot) - target.hull.radius) / shot_speed;
        if (passes_walls || flies_clear(target, from, *direction, seconds, chart)) return direction;
    }
    return std::nullopt;
}

} // namespace playtest
