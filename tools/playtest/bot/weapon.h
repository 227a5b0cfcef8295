#pragma once

#include "playtest/bot/chart.h"

class Skill;

namespace playtest {

/// What a skill is good for, as read from its templates.
struct Weapon {
    enum class Use { Shot, Blow, Summons, Healing };

    explicit Weapon(const Skill& skill);

    /// The stick direction that hits a thing from a point, if it can be hit from there.
    std::optional<vec2> aim_at(const Thing& target, vec2 from, const Chart& chart) const;

    Use use = Use::Summons;
    /// The distances from the hero's centre to a target's outline at which it works.
    float nearest = 0, furthest = 16;
    float shot_speed = 0, shot_fall = 0;
    bool passes_walls = false;

private:
    std::optional<vec2> launch_towards(vec2 from, vec2 to) const;
    bool flies_clear(const Thing& target, vec2 from, vec2 direction, float seconds, const Chart& chart) const;
};

} // namespace playtest
