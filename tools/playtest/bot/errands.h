#pragma once

#include "playtest/bot/weapon.h"

#include <set>

class Player;

namespace playtest {

/// Decides where to go: to a pickup, into range of an enemy, to the chest, or on a search for what is left.
/// What brings no progress is put off for a while.
class Errands {
public:
    void plan(const Player& hero, const Weapon& weapon, const Sight& sight, Chart& chart);
    bool put_off(const Thing& thing) const;

private:
    void offer_attack(const Thing& target, const Weapon& weapon, float reluctance, Chart& chart) const;
    void offer_touch(const Thing& thing, float reluctance, Chart& chart) const;
    void offer_search(Chart& chart);
    void judge_progress(std::uint64_t aim, float way, const Sight& sight);

    struct Pursuit {
        float least_way = Chart::far;
        int health = 0;
        /// Seconds spent on it since it last came nearer or took a hit.
        float in_vain = 0;
        double put_off_until = 0;
    };
    std::map<std::uint64_t, Pursuit> pursuits_;
    std::set<std::uint64_t> entered_;
    std::set<std::pair<int, int>> searched_;
    double last_plan_ = timing::now(), last_progress_ = timing::now();
};

} // namespace playtest
