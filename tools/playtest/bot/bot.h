#pragma once

#include <deque>
#include <optional>

#include "engine/core/dice.h"
#include "engine/input/keys.h"
#include "playtest/bot/errands.h"
#include "playtest/bot/pilot.h"

namespace playtest {

/// Plays a stage. It may read the whole world, but all that it does goes through the pad.
class Bot {
public:
    /// A newcomer sees foes and shots where they were a reaction time ago, and aims roughly. It steers its own
    /// hero at once, as a person follows the figure that they move.
    struct Newcomer {
        float reaction = 0.3f;
        /// The largest error of an aim, in radians either way.
        float aim_error = 0.35f;
        std::uint64_t seed = 1;
    };

    Bot() = default;
    explicit Bot(const Newcomer& newcomer);
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;
    /// Lets go of the pad.
    ~Bot();

    /// Call before every frame.
    void act();
    const Sight& sight() const { return sight_; }

private:
    void fight(const Player& hero);
    void think(const Player& hero);
    void choose_skill(const Player& hero);
    std::optional<vec2> aim_of(const Skill& skill, const Player& hero) const;
    void work_skill();
    bool wants_change(const Player& hero) const;
    void read_on();
    void set(Pad control, float value);
    void remember();
    vec2 rough(vec2 aim) const;
    void let_go();

    Sight sight_;
    Chart chart_;
    Errands errands_;
    Pilot pilot_;

    std::array<float, pad_count> pad_{};
    int frame_ = 0;
    /// Frames since the hero last came under control.
    int fighting_ = 0;
    /// The skill being aimed, and the frames until it is let go; below 0, the frames since.
    int skill_ = 0, aiming_ = 0;
    vec2 aim_{0};
    double last_change_ = 0;
    /// When an enemy was last within the first skill's reach, or near enough to close in on.
    double last_in_reach_ = 0;

    std::optional<Newcomer> newcomer_;
    Dice dice_;
    /// The newcomer's slip in the aim being held, in radians.
    float slip_ = 0;
    struct Glimpse {
        int frame;
        std::vector<Thing> dangers, enemies;
    };
    /// What the newcomer saw lately, oldest first.
    std::deque<Glimpse> glimpses_;
};

} // namespace playtest
