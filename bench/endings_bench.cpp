#include "alone.h"
#include "engine/render/glitch.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "game/cutscenes/endings/ending_cut_scene.h"
#include "level.h"

#include <benchmark/benchmark.h>
#include <sstream>

namespace {

/// The closing scenes at their busiest, one picture at a time at 1280 x 720 on the software renderer. A game frame
/// passes between two, as in play.
void draw_frames_of(GameRun& run, benchmark::State& state) {
    int draw_calls = draw_offscreen();
    for (auto _ : state) {
        state.PauseTiming();
        run.driver().run_frames(1);
        state.ResumeTiming();
        draw_calls = std::max(draw_calls, draw_offscreen());
    }
    state.counters["draw_calls"] = draw_calls;
}

void open(GameRun& run, const std::string& script) {
    std::istringstream lines(script);
    run.driver().run_script(lines, "open");
}

/// The true ending, in the heart with the fused pair and its first line out: 0 calm; 1 as the glitch breaks in,
/// fully torn and rolling wildly; 2 as it settles after line 20, with its snow and the trailing copies of the line.
void draw_the_ending(benchmark::State& state) {
    GameRun run({1280, 720});
    open(run, "set GameManager.characterSlots.0 {\"Class\": 0}\nset GameManager.characterSlots.1 {\"Class\": 1}\n"
              "set GameManager.selectedCharacterB 1\nscene 32\nuntil text \"It's over\" 30");
    EndingCutScene& ending = *find_all<EndingCutScene>().at(0);
    if (state.range(0) > 0) {
        const bool settled = state.range(0) == 2;
        ending.CamEffect->set_enabled(true);
        ending.CamEffectMultiplier = settled ? 0.25f : 0;
        ending.CamEffect->scrambling = settled ? 0.75f * Glitch::full_scrambling : Glitch::full_scrambling;
        ending.CamEffect->calibration = settled ? 0.0625f : 10;
        ending.CamEffect->noise = settled ? 0.25f : 0;
        if (settled)
            for (const Ref<Text>& copy : ending.AfterImageTexts) copy->set_active(true);
    }
    draw_frames_of(run, state);
}
BENCHMARK_ALONE(draw_the_ending)
    ->ArgName("glitch")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

/// The credits where the most is out: the nine heroes bobbing, the fish, the fireworks and the dragon.
void draw_the_credits(benchmark::State& state) {
    GameRun run({1280, 720});
    open(run, "scene 33\nuntil Dragon.active true 90");
    draw_frames_of(run, state);
}
BENCHMARK_ALONE(draw_the_credits)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The credits roll over the climb.
void draw_the_credits_roll(benchmark::State& state) {
    GameRun run({1280, 720});
    open(run, "scene 33\nuntil Scene3.active true 120\nwait 20");
    draw_frames_of(run, state);
}
BENCHMARK_ALONE(draw_the_credits_roll)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
