#pragma once

#include "engine/core/list.h"

#include <cstdint>

namespace engine {

/// A small random number generator that gives the same numbers everywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 1) : state_(seed) {}

    /// From `low` up to, but not including, `high`; `low` when that range is empty.
    int whole(int low, int high) {
        return high > low ? int(low + std::int64_t(next() % std::uint64_t(std::int64_t(high) - low))) : low;
    }
    float real(float low, float high) { return low + (high - low) * (float(next() >> 40) / float(1 << 24)); }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    std::uint64_t state_;
};

/// The game's own dice. What is only for show rolls a `Dice` of its own, so drawing never changes a run.
namespace dice {

inline Dice shared;
/// The dice of the components that pick a look by lot, apart from the game's, so that a crowd's colours or a board's
/// toss never change how a seed plays.
inline Dice looks;

inline void seed(std::uint64_t value) {
    shared = Dice(value);
    looks = Dice(~value);
}
inline int whole(int low, int high) {
    return shared.whole(low, high);
}
inline float real(float low, float high) {
    return shared.real(low, high);
}
inline bool flip() {
    return whole(0, 2) == 0;
}
inline float sign() {
    return flip() ? -1.0f : 1.0f;
}
template <class T> const T& pick(const List<T>& list) {
    return list[whole(0, list.size())];
}

} // namespace dice
} // namespace engine
