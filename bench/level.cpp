#include "level.h"

#include "game/core/game_manager.h"
#include "game/stage/stage_manager.h"

#include <fmt/format.h>

LevelRun::LevelRun(int scene, glm::ivec2 size) : driver_({.size = size}, output_) {
    driver_.finish_booting();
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
    std::istringstream script(fmt::format("scene {}\nuntil UIManager.Pause.interactable true", scene));
    driver_.run_script(script, "open");
}

Ref<Enemy> LevelRun::reach_boss() {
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

void LevelRun::wound_boss(float share) {
    if (boss) boss->obscuredHealth = std::max(1, int(share * float(boss->health)));
}

void LevelRun::run_frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        keep_alive();
        driver_.run_frames();
    }
}

void LevelRun::keep_alive() {
    for (const Ref<Player>& member : find_all<Player>())
        if (member->active()) member->health = member->maxHealth;
}

int live_enemy_attacks() {
    int count = 0;
    for (const Ref<Object>& attack : find_tagged("EnemyAttack"))
        if (attack->active()) ++count;
    return count;
}
