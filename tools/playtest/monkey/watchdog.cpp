#include "playtest/monkey/watchdog.h"

#include "engine/physics/body.h"
#include "engine/ui/focus.h"
#include "engine/ui/inspection.h"
#include "game/core/game_manager.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"
#include "playtest/line.h"

namespace playtest {
namespace {

/// No story keeps a player waiting for this long with nothing new to read.
constexpr double longest_silence = 60;
constexpr float edge_of_the_world = 2000;

bool finite(vec3 value) {
    return std::isfinite(value.x + value.y + value.z);
}

/// Answers how many objects it has looked at.
int check_poses(const std::vector<Object*>& objects) {
    int count = int(objects.size());
    for (const Object* object : objects) {
        if (!finite(object->local_position()) || !finite(object->local_scale()) || !finite(object->local_rotation()))
            throw Failure(fmt::format("the pose of {} is not a number", object->path()));
        count += check_poses(object->children());
    }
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
    if (playing || new_scene || focus::current() || new_texts()) last_sign_of_life_ = real_seconds;
    if (real_seconds - last_sign_of_life_ > longest_silence)
        throw Failure(fmt::format("a dead end: nothing to steer, press or read for {} s", longest_silence));
}

void Watchdog::check(double real_seconds) {
    most_objects_ = std::max(most_objects_, check_poses(world::roots()));
    check_speeds();
    check_balances();
    check_way_on(real_seconds);
}

} // namespace playtest
