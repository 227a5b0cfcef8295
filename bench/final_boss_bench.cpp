// The densest moment of the last fight: its last form throwing electric balls while the quick thunder's strikes fall,
// with the party's skills in the air, as the bot plays it.

#include "alone.h"
#include "engine/content/library.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/game_manager.h"
#include "game/final/boss/final_boss_manager.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"
#include "level.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"

#include <benchmark/benchmark.h>
#include <sstream>

namespace {

constexpr double frames_per_real_second = 120;

/// The last fight in its last form, a moment into a volley of balls, played by the bot with its health kept full.
class LastFight {
public:
    explicit LastFight(glm::ivec2 size) : driver_({.size = size}, output_) {
        driver_.finish_booting();
        GameManager& game = *GameManager::instance;
        for (int slot : {0, 1}) {
            CharacterData& profile = game.characterSlots[slot].emplace();
            profile.Name = "Tester";
            profile.Class = slot == 0 ? int(characterClass::Knight) : int(characterClass::Wizard);
            profile.Level = 11;
            profile.healthLevel = 30;
            profile.skill1Level = 5;
            profile.skill2Level = 5;
            profile.skill3Level = 5;
        }
        game.gameData.finalLevel = 2;
        game.gameData.powerData = 30;
        game.gameData.healthData = 50;
        game.currentArea = Area::Final;
        game.selectedLevelNumber = 3;
        game.selectedCharacterA = 0;
        game.selectedCharacterB = 1;
        game.SaveAll();
        std::istringstream script("set GameManager.currentArea 3\nset GameManager.selectedLevelNumber 3\n"
                                  "scene 29\nuntil FinalBossManager.Phase 1 10");
        driver_.run_script(script, "open");

        for (int phase = 1; phase <= 2; ++phase) {
            play_until([phase] { return FinalBossManager::instance->Phase == phase; });
            Enemy& body = *FinalBossManager::instance->FinalBosses[phase - 1];
            body.TakeDamage(body.obscuredHealth + 10);
        }
        // Its waking, its dash, the quick thunder, and the first volley of balls as the last strikes fall.
        play_until([] { return FinalBossManager::instance->Phase == 3; });
        play_until([] { return StageManager::Member() && !StageManager::Member()->stop; });
        run_frames(120 * 17);
    }

    void run_frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            keep_alive();
            bot_.act();
            driver_.run_frames();
        }
    }

    /// One game frame, timed without the bot's thinking: the bot plays the party, but is no part of the game.
    void run_timed_frame(benchmark::State& state) {
        state.PauseTiming();
        keep_alive();
        bot_.act();
        state.ResumeTiming();
        driver_.run_frames();
    }

private:
    void play_until(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 120 * 240 && !condition(); ++frame) run_frames(1);
    }

    static void keep_alive() {
        StageManager& stage = *StageManager::instance;
        stage.sharedHealth = stage.sharedMaxHealth;
        for (const Ref<Player>& member : find_all<Player>())
            if (member->active()) member->health = member->maxHealth;
    }

    std::ostringstream output_;
    playtest::Driver driver_;
    playtest::Bot bot_;
};

int live_attacks_of_both_sides() {
    return int(find_tagged("EnemyAttack").size() + find_tagged("PlayerAttack").size());
}

/// The most attacks of each side that were out at once while it ran.
struct Crowd {
    int enemy = 0, all = 0;
    void count() {
        enemy = std::max(enemy, live_enemy_attacks());
        all = std::max(all, live_attacks_of_both_sides());
    }
};

void report_rate(benchmark::State& state, const Crowd& crowd) {
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["times_real_time"] =
        benchmark::Counter(double(state.iterations()) / frames_per_real_second, benchmark::Counter::kIsRate);
    state.counters["enemy_attacks"] = crowd.enemy;
    state.counters["all_attacks"] = crowd.all;
}

/// Game frames of the densest moment, headless, as a test or the bot plays them.
void simulate_last_fight(benchmark::State& state) {
    LastFight fight({1920, 1080});
    Crowd crowd;
    for (auto _ : state) {
        fight.run_timed_frame(state);
        state.PauseTiming();
        crowd.count();
        state.ResumeTiming();
    }
    report_rate(state, crowd);
}
BENCHMARK_ALONE(simulate_last_fight)->Unit(benchmark::kMicrosecond);

/// The same, with the arena kept full of enemy bullets: those that expire or hit something are fired anew.
void last_fight_with_2000_bullets(benchmark::State& state) {
    LastFight fight({1920, 1080});
    BulletCrowd bullets;
    Crowd crowd;
    for (auto _ : state) {
        bullets.refill(Camera::main()->position());
        fight.run_timed_frame(state);
        state.PauseTiming();
        crowd.count();
        state.ResumeTiming();
    }
    report_rate(state, crowd);
}
BENCHMARK_ALONE(last_fight_with_2000_bullets)->Unit(benchmark::kMicrosecond);

/// One picture of the densest moment at 1280 x 720, waiting for it to be complete. A game frame passes between two.
void draw_last_fight(benchmark::State& state) {
    LastFight fight({1280, 720});
    int draw_calls = draw_offscreen();
    Crowd crowd;
    for (auto _ : state) {
        state.PauseTiming();
        fight.run_frames(1);
        crowd.count();
        state.ResumeTiming();
        draw_calls = std::max(draw_calls, draw_offscreen());
    }
    state.counters["draw_calls"] = draw_calls;
    state.counters["enemy_attacks"] = crowd.enemy;
    state.counters["all_attacks"] = crowd.all;
}
BENCHMARK_ALONE(draw_last_fight)->MinTime(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
