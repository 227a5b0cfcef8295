#include "alone.h"
#include "engine/audio/audio_device.h"
#include "engine/content/library.h"
#include "engine/core/loading.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "level.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <unistd.h>

namespace {

/// The survey below finds it: the crystal cave's boss fills the arena with the most bullets, and with as many objects
/// and nearly as many draw calls as any other.
constexpr int busiest_scene = 10;
constexpr float fiercest_share = 0.15f;
constexpr double frames_per_real_second = 120;

int objects_in(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects)
        if (object->active()) count += 1 + objects_in(object->children());
    return count;
}

/// Each level fought through its boss's phases, with the most that was out at once. A quick pass fights a tenth as
/// long.
void survey_level(benchmark::State& state) {
    for (auto _ : state) {
        GameRun level({1280, 720});
        level.open_level(int(state.range()));
        level.reach_boss();
        int objects = 0, attacks = 0, drawables = 0, draw_calls = 0;
        for (const float share : {0.95f, 0.7f, 0.45f, 0.3f, fiercest_share}) {
            level.wound_boss(share);
            for (int sample = 0; sample < (bench::quick() ? 4 : 40); ++sample) {
                level.run_frames(30);
                objects = std::max(objects, objects_in(world::roots()));
                attacks = std::max(attacks, live_enemy_attacks());
                drawables = std::max(drawables, int(world::find_components(type_of<Drawable>()).size()));
                if (sample % 4 == 0) draw_calls = std::max(draw_calls, draw_offscreen());
            }
        }
        state.counters["objects"] = objects;
        state.counters["attacks"] = attacks;
        state.counters["drawables"] = drawables;
        state.counters["draw_calls"] = draw_calls;
    }
}
BENCHMARK_ALONE(survey_level)->DenseRange(3, 12)->Iterations(1)->Unit(benchmark::kSecond);

/// The busiest level, its boss in its last phase, and a few seconds into the fight.
std::unique_ptr<GameRun> busiest_fight(glm::ivec2 size = {1920, 1080}) {
    auto level = std::make_unique<GameRun>(size);
    level->open_level(busiest_scene);
    level->reach_boss();
    level->wound_boss(fiercest_share);
    level->run_frames(600);
    return level;
}

void report_rate(benchmark::State& state) {
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["times_real_time"] =
        benchmark::Counter(double(state.iterations()) / frames_per_real_second, benchmark::Counter::kIsRate);
    state.counters["enemy_attacks"] = live_enemy_attacks();
}

/// Game frames of the fight, headless, as a test or the bot plays them.
void simulate_busiest_fight(benchmark::State& state) {
    const auto level = busiest_fight();
    for (auto _ : state) level->run_frames(1);
    report_rate(state);
}
BENCHMARK_ALONE(simulate_busiest_fight)->Unit(benchmark::kMicrosecond);

/// The same, with the boss's arena kept full of enemy bullets: those that expire or hit something are fired anew.
void busiest_fight_with_2000_bullets(benchmark::State& state) {
    const auto level = busiest_fight();
    const vec2 middle = Camera::main()->position();
    BulletCrowd bullets;
    for (auto _ : state) {
        bullets.refill(middle);
        level->run_frames(1);
    }
    report_rate(state);
}
BENCHMARK_ALONE(busiest_fight_with_2000_bullets)->Unit(benchmark::kMicrosecond);

/// One picture of the fight at 1280 x 720, waiting for it to be complete. A game frame passes between two.
void draw_busiest_fight(benchmark::State& state) {
    const auto level = busiest_fight({1280, 720});
    int draw_calls = draw_offscreen();
    for (auto _ : state) {
        state.PauseTiming();
        level->run_frames(1);
        state.ResumeTiming();
        draw_calls = std::max(draw_calls, draw_offscreen());
    }
    state.counters["draw_calls"] = draw_calls;
}
BENCHMARK_ALONE(draw_busiest_fight)->MinTime(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

std::int64_t work_waited_for() {
    using loading::Work;
    return loading::done(Work::FileRead) + loading::done(Work::PictureUpload) + loading::done(Work::GlyphMade);
}

/// From the main menu of a fresh run, whose content has not been read yet, to the first picture of a scene.
void load_scene(benchmark::State& state) {
    const int scene = int(state.range());
    for (auto _ : state) {
        // Another set of folders makes the library forget what it has read.
        content::set_folders({});
        GameRun game({1280, 720});
        game.choose_scene(scene);
        // The menu is already there at the end of the boot: it is measured on the way back from another scene.
        if (scene == 1) {
            scenes::load(20);
            game.run_frames(12);
        }
        draw_offscreen();
        const auto start = std::chrono::steady_clock::now();
        scenes::load(scene);
        game.driver().run_frames(1);
        const auto built = std::chrono::steady_clock::now();
        draw_offscreen();
        const auto drawn = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
        state.counters["objects_ms"] = std::chrono::duration<double, std::milli>(built - start).count();
        state.counters["pictures_ms"] = std::chrono::duration<double, std::milli>(drawn - built).count();
        if (scenes::current() != scene) state.SkipWithError("the scene did not load");
        // Five seconds of the scene, with a picture a second, may wait for no file, picture or glyph that the load
        // left.
        const std::int64_t loaded = work_waited_for();
        for (int second = 0; second < 5; ++second) {
            game.run_frames(120);
            if (scenes::current() != scene) break;
            draw_offscreen();
        }
        state.counters["waits_after_load"] = double(work_waited_for() - loaded);
    }
}
/// Every scene in the content, but the boot.
void every_scene(benchmark::internal::Benchmark* benchmark) {
    for (const int scene : scenes_in_content()) benchmark->Arg(scene);
}
BENCHMARK_ALONE(load_scene)->Apply(every_scene)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

double resident_megabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peak_megabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// From the main menu, with the sound off and on, round every scene 300 times (once in a quick pass), a picture and a
/// second of play in each, with the memory in use after the first change, the fiftieth, the middle and the last. From
/// the fiftieth on, every scene has been seen at least once.
void change_scenes_300_times(benchmark::State& state) {
    // The main menu last, as the round starts there.
    std::vector<int> scenes = scenes_in_content();
    std::erase(scenes, 1);
    scenes.push_back(1);
    const int changes = bench::quick() ? int(scenes.size()) : 300;
    for (auto _ : state) {
        // With the sound on, as on the speakers, each scene's sounds are read as it loads.
        std::optional<AudioDevice> sound;
        if (state.range() == 1) sound.emplace(AudioDevice::Output::Loopback);
        // The peak is the process's: the benchmarks before this one set it.
        std::ofstream("/proc/self/clear_refs") << "5";
        GameRun game({1280, 720});
        draw_offscreen();
        state.counters["menu_mb"] = resident_megabytes();
        double peak = peak_megabytes();
        // The memory in which each scene was last left: the end is compared with the same scene after the fiftieth.
        std::map<int, double> left_in;
        int fiftieth = 0;
        for (int change = 1; change <= changes; ++change) {
            const int scene = scenes[change % scenes.size()];
            game.choose_scene(scene);
            scenes::load(scene);
            game.run_frames(120);
            draw_offscreen();
            left_in[scene] = resident_megabytes();
            if (peak_megabytes() > peak) {
                peak = peak_megabytes();
                state.counters["peak_scene"] = scene;
            }
            if (change == 1) state.counters["first_mb"] = resident_megabytes();
            if (change == std::min(50, changes)) {
                state.counters["fifty_mb"] = resident_megabytes();
                fiftieth = scene;
            }
            if (change == changes / 2) state.counters["middle_mb"] = resident_megabytes();
        }
        state.counters["last_mb"] = resident_megabytes();
        state.counters["growth_mb"] = left_in[fiftieth] - state.counters["fifty_mb"];
        state.counters["peak_mb"] = peak_megabytes();
    }
}
BENCHMARK_ALONE(change_scenes_300_times)->ArgName("sound")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
