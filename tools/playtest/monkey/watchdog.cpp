#include "playtest/monkey/watchdog.h"

#include "engine/physics/body.h"
#include "engine/ui/focus.h"
#include "engine/ui/inspection.h"
#include "game/core/game_manager.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"
#include "playtest/line.h"

#include <fstream>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace playtest {
namespace {

/// No story keeps a player waiting for this long with nothing new to read.
constexpr double longest_silence = 60;
constexpr float edge_of_the_world = 2000;
/// More than this above the fewest objects that a scene has started with is a pile of leftovers.
constexpr int spare_objects = 250;
/// Caches fill while the first scenes are seen; after that a scene should start in about as much memory as before.
constexpr std::size_t loads_to_warm_up = 20;
constexpr std::int64_t spare_memory = std::int64_t(64) << 20;

/// Under the address checker, freed blocks wait in a quarantine of a few hundred megabytes before they are used
/// again, and the memory of the process grows until it is full: there, the live blocks on the heap count instead.
std::int64_t resident_bytes() {
#ifdef __SANITIZE_ADDRESS__
    return std::int64_t(__sanitizer_get_current_allocated_bytes());
#endif
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

double megabytes(std::int64_t bytes) {
    return double(bytes) / double(1 << 20);
}

bool finite(vec3 value) {
    return std::isfinite(value.x + value.y + value.z);
}

template <class Visit> void each_object(const std::vector<Object*>& objects, const Visit& visit) {
    for (const Object* object : objects) {
        visit(*object);
        each_object(object->children(), visit);
    }
}

/// Answers how many objects it has looked at.
int check_poses() {
    int count = 0;
    each_object(world::roots(), [&count](const Object& object) {
        if (!finite(object.local_position()) || !finite(object.local_scale()) || !finite(object.local_rotation()))
            throw Failure(fmt::format("the pose of {} is not a number", object.path()));
        ++count;
    });
    return count;
}

int count_objects() {
    int count = 0;
    each_object(world::roots(), [&count](const Object&) { ++count; });
    return count;
}

void check_speeds() {
    if (!std::isfinite(timing::scale()) || timing::scale() < 0)
        throw Failure(fmt::format("time runs at {}", timing::scale()));
    each<Body>([](const Body& body) {
        if (!finite({body.velocity, body.angular_velocity}))
            throw Failure(fmt::format("the speed of {} is not a number", body.path()));
    });
}

void check_balances() {
    const auto check = [](const char* name, int balance) {
        if (balance < 0) throw Failure(fmt::format("the {} stand at {}", name, balance));
    };
    if (StageManager::instance) check("stage's coins", StageManager::instance->Coin);
    if (!GameManager::instance) return;
    check("coins", GameManager::instance->gameData.coinData);
    check("keys", GameManager::instance->gameData.keyData);
    for (const auto& profile : GameManager::instance->characterSlots)
        if (profile) check("coins spent on a profile", profile->coinSpended);
}

} // namespace

void Watchdog::check_way_on(double real_seconds) {
    const Ref<Player> member = StageManager::Member();
    const bool playing =
        member && member->InControl() && timing::scale() > 0 && glm::length(member->position()) < edge_of_the_world;
    const bool new_scene = std::exchange(scene_loads_, scenes::loads()) != scenes::loads();
    const auto new_texts = [this] {
        const std::vector<std::string> before = std::exchange(texts_, inspection::visible_texts());
        return before != texts_;
    };
    // A control that keeps the focus while nothing changes is no way on: pressing it does nothing.
    const auto new_focus = [this] {
        const Ref<Selectable> focused = focus::current();
        const std::uint64_t serial = focused ? focused->serial() : 0;
        return std::exchange(focused_, serial) != serial;
    };
    if (playing || new_scene || new_focus() || new_texts()) last_sign_of_life_ = real_seconds;
    if (real_seconds - last_sign_of_life_ > longest_silence)
        throw Failure(fmt::format("a dead end: nothing to steer, press or read for {} s", longest_silence));
}

void Watchdog::frame() {
    if (std::exchange(measured_loads_, scenes::loads()) != scenes::loads()) frames_since_load_ = 0;
    if (++frames_since_load_ == frames_to_settle) check_growth();
}

void Watchdog::check_growth() {
    const int objects = count_objects();
    const auto fewest = objects_at_load_.try_emplace(scenes::current(), objects).first;
    fewest->second = std::min(fewest->second, objects);
    if (objects > fewest->second + std::max(spare_objects, fewest->second / 2))
        throw Failure(fmt::format("scene {} starts with {} objects, and once with {}: they pile up", scenes::current(),
                                  objects, fewest->second));

    memory_at_loads_.push_back(resident_bytes());
    const auto least = [this](std::size_t from, std::size_t to) {
        return *std::min_element(memory_at_loads_.begin() + std::ptrdiff_t(from),
                                 memory_at_loads_.begin() + std::ptrdiff_t(to));
    };
    const std::size_t loads = memory_at_loads_.size();
    memory_range_ = {megabytes(least(0, loads)),
                     megabytes(*std::max_element(memory_at_loads_.begin(), memory_at_loads_.end()))};
    if (loads < 3 * loads_to_warm_up) return;
    const std::int64_t at_first = least(loads_to_warm_up, 2 * loads_to_warm_up);
    const std::int64_t lately = least(loads - loads_to_warm_up, loads);
    if (lately > at_first + spare_memory)
        throw Failure(fmt::format("memory grows: scenes start in {:.0f} MB or more, against {:.0f} MB at first",
                                  megabytes(lately), megabytes(at_first)));
}

void Watchdog::check(double real_seconds) {
    most_objects_ = std::max(most_objects_, check_poses());
    check_speeds();
    check_balances();
    check_way_on(real_seconds);
}

} // namespace playtest
