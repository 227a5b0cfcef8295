#include "level.h"

#include "game/core/game_manager.h"
#include "game/stage/stage_manager.h"

#include <fmt/format.h>

GameRun::GameRun(glm::ivec2 size) : driver_({.size = size}, output_) {
    driver_.finish_booting();
}

void GameRun::open_level(int scene) {
    choose_level(scene);
    std::istringstream script(fmt::format("scene {}\nuntil UIManager.Pause.interactable true", scene));
    driver_.run_script(script, "open");
}

void GameRun::choose_level(int scene) {
    GameManager& game = *GameManager::instance;
    for (int slot : {0, 1}) {
        CharacterData& profile = game.characterSlots[slot].emplace();
        profile.Name = "Tester";
        profile.Level = scene - 2;
        profile.healthLevel = 30;
    }
    game.currentArea = Area::Classic;
    game.selectedLevelNumber = scene - 2;
    game.selectedCharacterA = 0;
    game.selectedCharacterB = 1;
    game.SaveAll();
}

Ref<Enemy> GameRun::reach_boss() {
    const auto find_boss = [this] {
        for (const Ref<Enemy>& enemy : find_all<Enemy>())
            if (enemy->isBoss && enemy->active() && enemy->obscuredHealth > 0) boss = enemy;
        return bool(boss);
    };
    const bool found = driver_.run_until(
        [&] {
            for (const Ref<Enemy>& enemy : find_all<Enemy>())
                if (!enemy->isBoss && enemy->active() && enemy->obscuredHealth > 0) enemy->TakeDamage(1 << 24);
            keep_alive();
            return find_boss();
        },
        240);
    return found ? boss : nullptr;
}

void GameRun::wound_boss(float share) {
    if (boss) boss->obscuredHealth = std::max(1, int(share * float(boss->health)));
}

void GameRun::run_frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        keep_alive();
        driver_.run_frames();
    }
}

void GameRun::keep_alive() {
    for (const Ref<Player>& member : find_all<Player>())
        if (member->active()) member->health = member->maxHealth;
}

int live_enemy_attacks() {
    int count = 0;
    for (const Ref<Object>& attack : find_tagged("EnemyAttack"))
        if (attack->active()) ++count;
    return count;
}
