#pragma once

#include "engine/core/dice.h"
#include "engine/core/math.h"
#include "engine/input/keys.h"

#include <array>

namespace playtest {

/// Works every device at random, with a liking for the controls that are on the screen.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : dice_(seed) {}

    /// Does one thing, and answers how many frames to let pass before the next.
    int act();
    /// Lifts all that it holds down.
    void let_go();

private:
    template <class T, std::size_t count> T pick(const std::array<T, count>& choices) {
        return choices[std::size_t(dice_.whole(0, int(count)))];
    }
    bool one_in(int chances) { return dice_.whole(0, chances) == 0; }
    engine::vec2 any_pixel();
    engine::vec2 tempting_pixel();
    void work_key(engine::Key key);
    void work_pad();
    void work_finger();

    engine::Dice dice_;
    std::array<bool, 3> fingers_down_{};
};

} // namespace playtest
