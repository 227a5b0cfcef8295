#include "alone.h"
#include "engine/content/library.h"
#include "game/core/game_manager.h"
#include "game/prelude.h"
#include "level.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int crowd = 10'000;

struct Sleeper : Component {
    Routine Sleep() { co_await seconds(1e9f); }
};
DESCRIBE(Sleeper)

/// A hundred at a time, as the frame that clears them away has a cost of its own.
void clone_and_destroy_100_bullets(benchmark::State& state) {
    // In the running game, whose managers they use, with the main menu switched off.
    GameRun game({1280, 720});
    for (Object* root : world::roots())
        if (!root->get<GameManager>()) root->set_active(false);
    const auto bullet = content::template_named("bullets/orb");
    for (auto _ : state) {
        for (int index = 0; index < 100; ++index) clone(bullet, {index, 0}, 45)->destroy();
        world::frame();
    }
}

void frame_with_10000_waiting_routines(benchmark::State& state) {
    world::reset();
    for (int index = 0; index < crowd; ++index) {
        Sleeper& sleeper = make_object("Sleeper")->add<Sleeper>();
        sleeper.start(sleeper.Sleep());
    }
    for (auto _ : state) world::frame();
}

void frame_with_10000_running_tweens(benchmark::State& state) {
    world::reset();
    for (int index = 0; index < crowd; ++index)
        tween::move(make_object("Mover"), {10, 10}, 1).loops(Tween::forever, Loop::BackAndForth);
    for (auto _ : state) world::frame();
}

} // namespace

BENCHMARK_ALONE(clone_and_destroy_100_bullets)->Unit(benchmark::kMicrosecond);
BENCHMARK_ALONE(frame_with_10000_waiting_routines)->Unit(benchmark::kMicrosecond);
BENCHMARK_ALONE(frame_with_10000_running_tweens)->Unit(benchmark::kMicrosecond);
