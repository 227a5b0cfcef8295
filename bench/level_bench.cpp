/*
 * Plays the levels of scenes 3 to 12 up to their boss, wounds it step by step and records the peak
 * number of objects, attacks, drawables and draw calls. The peaks are kept separately, so they
 * need not come from the same moment.
 */
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "level.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float fiercest_share = 0.15f;

// An inactive object is skipped with its whole subtree, even if its children are active
// themselves.
int objects_in(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects)
        if (object->active()) count += 1 + objects_in(object->children());
    return count;
}

/// Each level fought through its boss's phases, with the most that was out at once: the busiest is the one to measure.
void survey_level(benchmark::State& state) {
    for (auto _ : state) {
        LevelRun level(int(state.range()), {1280, 720});
        level.reach_boss();
        int objects = 0, attacks = 0, drawables = 0, draw_calls = 0;
        for (const float share : {0.95f, 0.7f, 0.45f, 0.3f, fiercest_share}) {
            level.wound_boss(share);
            // 40 samples of 30 frames make 1200 frames for each share, 6000 for a level. Only
            // every fourth sample is drawn, 10 for each share.
            for (int sample = 0; sample < 40; ++sample) {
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
BENCHMARK(survey_level)->DenseRange(3, 12)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
