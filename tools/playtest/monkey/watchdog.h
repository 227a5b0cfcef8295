#pragma once

#include <string>
#include <vector>

namespace playtest {

/// Looks for what has gone wrong without an error: numbers that are none, debts, and dead ends.
class Watchdog {
public:
    /// Throws a `Failure`. Call it a few times a second.
    void check(double real_seconds);
    int most_objects() const { return most_objects_; }

private:
    void check_way_on(double real_seconds);

    double last_sign_of_life_ = 0;
    int scene_loads_ = -1;
    std::vector<std::string> texts_;
    int most_objects_ = 0;
};

} // namespace playtest
