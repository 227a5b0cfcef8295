#pragma once

#include "engine/scene/world.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace playtest {

/// Looks for what has gone wrong without an error: numbers that are none, debts, dead ends, and what piles up.
class Watchdog {
public:
    /// A scene is measured once its first routines have had their say.
    static constexpr int frames_to_settle = 10;

    /// Throws a `Failure`. Call it a few times a second.
    void check(double real_seconds);
    /// Call it every frame: it measures a scene a moment after it has loaded.
    void frame();
    int most_objects() const { return most_objects_; }
    /// As a scene starts: the least and the most, in megabytes.
    std::pair<double, double> memory_range() const { return memory_range_; }

private:
    void check_way_on(double real_seconds);
    void check_growth();

    double last_sign_of_life_ = 0;
    int scene_loads_ = -1;
    /// The scene that is showing when the watchdog comes is well under way, and not measured.
    int measured_loads_ = engine::scenes::loads(), frames_since_load_ = frames_to_settle;
    std::vector<std::string> texts_;
    std::uint64_t focused_ = 0;
    int most_objects_ = 0;
    /// By scene, the fewest objects seen as it starts.
    std::map<int, int> objects_at_load_;
    std::vector<std::int64_t> memory_at_loads_;
    std::pair<double, double> memory_range_{0, 0};
};

} // namespace playtest
