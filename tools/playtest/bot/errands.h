#pragma once

#include "playtest/bot/weapon.h"

#include <set>

class Player;

namespace playtest {

/// Decides where to go: to a pickup, into range of an enemy, to the chest, or on a search for what is left.
/// What brings no progress is put off for a while, and a crate that the skill hardly hurts for good.
class Errands {
public:
    void plan(const Player& hero, const Weapon& weapon, const Sight& sight, Chart& chart);
    bool put_off(const Thing& thing) const;

private:
    void offer_attack(const Thing& target, const Weapon& weapon, float reluctance, Chart& chart) const;
    void offer_touch(const Thing& thing, float reluctance, Chart& chart) const;
    void offer_search(Chart& chart);
    void judge_progress(std::uint64_t aim, vec2 at, const Weapon& weapon, const Sight& sight, const Chart& chart);
    void try_crate(std::uint64_t aim, vec2 at, const Weapon& weapon, const Sight& sight, const Chart& chart,
                   float elapsed);

    struct Pursuit {
        float least_way = Chart::far;
        int health = 0;
        /// Seconds spent on it since it last came nearer or took a hit.
        float in_vain = 0;
        double put_off_until = 0;
    };
    std::map<std::uint64_t, Pursuit> pursuits_;
    /// Of a crate: the seconds that it could be hit from where the hero stood, and its health when they began.
    struct Trial {
        float seconds = 0;
        int health = 0;
    };
    std::map<std::uint64_t, Trial> trials_;
    /// Crates that the skill won't break in a fair while.
    std::set<std::uint64_t> hopeless_;
    std::set<std::uint64_t> entered_;
    std::set<std::pair<int, int>> searched_;
    double last_plan_ = timing::now(), last_progress_ = timing::now();
};

} // namespace playtest
