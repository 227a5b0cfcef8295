#include "game/stage/waves/fight_manager.h"

#include "game/core/game_manager.h"
#include "game/stage/waves/wave.h"

DESCRIBE(FightManager, OnStart, OnEndFight, Waves, AutoStart, StartFight, ChangeWave)

void FightManager::on_start() {
    // Whoever has been through it all before is not kept waiting.
    const GameData& progress = GameManager::instance->gameData;
    if (progress.maxLevelProfileCountData > 0 || progress.newGameCount != 0)
        for (const auto& wave : Waves) wave->delay = 0;
    if (AutoStart) StartFight();
}

void FightManager::StartFight() {
    OnStart();
    start(Fight());
}

Routine FightManager::Fight() {
    // By index, since the waves still to come may be exchanged during the fight.
    for (int index = 0; index < Waves.size(); ++index) {
        const Ref<Wave> wave = Waves[index];
        co_await wave->Arrive();
        co_await until([&] { return wave->Defeated(); });
        co_await next_frame();
    }
    OnEndFight();
}
