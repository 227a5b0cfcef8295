#include "alone.h"
#include "engine/content/library.h"
#include "engine/core/loading.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "level.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdexcept>

namespace {

constexpr double frames_per_real_second = 120;

/// One benchmark for each challenge, named by its scene.
void each_challenge(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("scene");
    for (const Challenge& challenge : challenges) benchmark->Arg(challenge.scene);
}

const Challenge& challenge_of(const benchmark::State& state) {
    return *challenge_in(int(state.range()));
}

int objects_in(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects)
        if (object->active()) count += 1 + objects_in(object->children());
    return count;
}

std::int64_t waits() {
    using loading::Work;
    return loading::done(Work::FileRead) + loading::done(Work::PictureUpload) + loading::done(Work::GlyphMade);
}

/// The challenge at its densest moment, a few seconds in.
std::unique_ptr<GameRun> densest_fight(const Challenge& challenge, glm::ivec2 size = {1920, 1080}) {
    auto run = std::make_unique<GameRun>(size);
    if (!run->reach_densest(challenge)) throw std::runtime_error(fmt::format("no boss came in {}", challenge.name));
    run->run_frames(600);
    return run;
}

/// Each challenge's fight with its bosses wounded to one share after another, the most that was out at once, and the
/// files, pictures and glyphs that play waited for after the first picture: none, when the load did its work.
void survey_challenge(benchmark::State& state) {
    const Challenge& challenge = challenge_of(state);
    for (auto _ : state) {
        GameRun run({1280, 720});
        if (!run.reach_densest(challenge)) throw std::runtime_error("no boss came");
        draw_offscreen();
        const std::int64_t loaded = waits();
        int objects = 0, attacks = 0, drawables = 0, draw_calls = 0;
        for (const float share : {0.95f, 0.7f, 0.45f, 0.3f, 0.15f}) {
            run.wound_bosses(share);
            int attacks_now = 0;
            for (int sample = 0; sample < (bench::quick() ? 4 : 40); ++sample) {
                run.run_frames(30);
                objects = std::max(objects, objects_in(world::roots()));
                attacks_now = std::max(attacks_now, live_enemy_attacks());
                drawables = std::max(drawables, int(world::find_components(type_of<Drawable>()).size()));
                if (sample % 4 == 0) draw_calls = std::max(draw_calls, draw_offscreen());
            }
            state.counters[fmt::format("attacks_{:02}", int(share * 100))] = attacks_now;
            attacks = std::max(attacks, attacks_now);
        }
        state.counters["objects"] = objects;
        state.counters["attacks"] = attacks;
        state.counters["drawables"] = drawables;
        state.counters["draw_calls"] = draw_calls;
        state.counters["waits_after_load"] = double(waits() - loaded);
    }
}
BENCHMARK_ALONE(survey_challenge)->Apply(each_challenge)->Iterations(1)->Unit(benchmark::kSecond);

void report_rate(benchmark::State& state) {
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["times_real_time"] =
        benchmark::Counter(double(state.iterations()) / frames_per_real_second, benchmark::Counter::kIsRate);
    state.counters["enemy_attacks"] = live_enemy_attacks();
}

/// Game frames of the densest moment, headless, as a test or the bot plays them.
void simulate_challenge(benchmark::State& state) {
    const auto run = densest_fight(challenge_of(state));
    for (auto _ : state) run->run_frames(1);
    report_rate(state);
}
BENCHMARK_ALONE(simulate_challenge)->Apply(each_challenge)->Unit(benchmark::kMicrosecond);

/// The same, with the arena kept full of enemy bullets: those that expire or hit something are fired anew.
void challenge_with_2000_bullets(benchmark::State& state) {
    const auto run = densest_fight(challenge_of(state));
    const vec2 middle = Camera::main()->position();
    BulletCrowd bullets;
    for (auto _ : state) {
        bullets.refill(middle);
        run->run_frames(1);
    }
    report_rate(state);
}
BENCHMARK_ALONE(challenge_with_2000_bullets)->Apply(each_challenge)->Unit(benchmark::kMicrosecond);

/// One picture of the densest moment at 1280 x 720, waiting for it to be complete. A game frame passes between two.
void draw_challenge(benchmark::State& state) {
    const auto run = densest_fight(challenge_of(state), {1280, 720});
    int draw_calls = draw_offscreen();
    for (auto _ : state) {
        state.PauseTiming();
        run->run_frames(1);
        state.ResumeTiming();
        draw_calls = std::max(draw_calls, draw_offscreen());
    }
    state.counters["draw_calls"] = draw_calls;
}
BENCHMARK_ALONE(draw_challenge)
    ->Apply(each_challenge)
    ->MinTime(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
