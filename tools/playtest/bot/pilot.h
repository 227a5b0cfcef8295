#pragma once

#include "playtest/bot/chart.h"

class Player;

namespace playtest {

/// Steers. It follows the chart's way, unless a rehearsal of the next second shows that a dodge does better.
class Pilot {
public:
    struct Steering {
        float move = 0;
        bool rise = false;
    };

    void think(const Player& hero, const Sight& sight, const Chart& chart);
    Steering steer(const Player& hero, const Chart& chart) const;

private:
    /// Go one way for a time; then take up the chart's way again.
    struct Dodge {
        /// A `y` of 0 keeps the height.
        vec2 direction{0};
        float seconds = 0;
        float height = 0;
    };
    struct Flight;

    static Steering steering(const Flight& flight, const Dodge& dodge, float elapsed, const Chart& chart);
    float harm_at(vec2 point, float seconds) const;
    /// What it would cost in harm, and in harm and lost way together.
    std::pair<float, float> rehearse(Flight flight, const Dodge& dodge, const Chart& chart) const;

    std::vector<const Thing*> threats_;
    float caution_ = 1;
    Dodge dodge_;
    double dodge_start_ = 0;
};

} // namespace playtest
