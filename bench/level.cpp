/*
 * Drives the real game to the moments that the benchmarks measure. The choosing methods write
 * profiles, area and level into the game manager and save them, which has to happen before a scene
 * is loaded. The reaching methods then step the driver until a boss is out and keep it in `boss`,
 * which wound_boss works on. While frames run, the heroes are healed again and again, so a fight
 * can go on for as long as a measurement needs.
 */
#include "level.h"

#include "engine/content/library.h"
#include "game/core/game_manager.h"
#include "game/stage/stage_manager.h"

#include "playtest/bot/bot.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

std::vector<int> scenes_in_content() {
    std::vector<int> numbers;
    std::error_code missing;
    // With an error code the iterator does not throw when the folder can't be opened: it starts at
    // its end, and the result is an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(content::default_folder() + "/scenes", missing)) {
        const std::string name = entry.path().filename().string();
        // A name counts by its leading digits, as atoi stops at the first other character: "07
        // cave" would give 7. A result of 0 is left out.
        if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) && std::atoi(name.c_str()) > 0)
            numbers.push_back(std::atoi(name.c_str()));
    }
    std::ranges::sort(numbers);
    return numbers;
}

const Challenge* challenge_in(int scene) {
    for (const Challenge& challenge : challenges)
        if (challenge.scene == scene) return &challenge;
    return nullptr;
}

namespace {

bool boss_out(const Ref<Enemy>& enemy) {
    return enemy->isBoss && enemy->active() && enemy->obscuredHealth > 0;
}

} // namespace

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
        // Both the heroes' level and the level number follow from the scene: scene 3 gives 1,
        // scene 12 gives 10.
        profile.Level = scene - 2;
        profile.healthLevel = 30;
    }
    game.currentArea = Area::Classic;
    game.selectedLevelNumber = scene - 2;
    game.selectedCharacterA = 0;
    game.selectedCharacterB = 1;
    game.SaveAll();
}

void GameRun::choose_scene(int scene) {
    // Scene 2 is raised to 3, as choose_level would otherwise make it level 0.
    if (scene >= 2 && scene <= 12) return choose_level(std::max(scene, 3));
    const Challenge* challenge = challenge_in(scene);
    // The final chapter's fights, up to the last boss's clear, take a party of two as the challenges do.
    const bool final_chapter = scene >= 21 && scene <= 31;
    if (!challenge && !final_chapter) return;
    GameManager& game = *GameManager::instance;
    // This fills both slots, so the profiles can be dereferenced below. The name, the health level
    // and the chosen pair stay as it sets them; level, area and level number are overwritten.
    choose_level(3);
    for (int slot : {0, 1}) {
        CharacterData& profile = *game.characterSlots[slot];
        profile.Class = slot;
        profile.Level = 11;
        profile.skill1Level = 5;
        profile.skill2Level = 4;
        profile.skill3Level = 3;
    }
    OptionData& options = game.optionData;
    options.tutorialEnd = options.bossReplayTutorial = options.FinalSynopsisShowed = true;
    options.challenge1StoryShowed = options.challenge2StoryShowed = options.challenge3StoryShowed = true;
    options.challenge4StartStoryShowed = options.challenge4EndStoryShowed = true;
    options.challenge5StartStoryShowed = options.challenge5EndStoryShowed = true;
    game.gameData.maxLevelProfileCountData = 3;
    game.currentArea = challenge ? Area::Extra : Area::Final;
    game.selectedLevelNumber = challenge ? challenge->level : 0;
    game.SaveAll();
}

// Each step lets the bot act, heals the heroes and goes through the living enemies. The wait ends
// once a boss is left standing and the current hero can be controlled; only then are the bosses
// wounded.
Ref<Enemy> GameRun::reach_densest(const Challenge& challenge) {
    choose_scene(challenge.scene);
    scenes::load(challenge.scene);
    playtest::Bot bot;
    Ref<Enemy> beaten;
    int fallen = 0;
    boss = nullptr;
    driver_.run_until(
        [&] {
            bot.act();
            keep_alive();
            for (const Ref<Enemy>& enemy : find_all<Enemy>()) {
                if (!enemy->active() || enemy->obscuredHealth <= 0) continue;
                if (!enemy->isBoss)
                    enemy->TakeDamage(1 << 24);
                else if (fallen < challenge.fallen && enemy != beaten) {
                    // Remembering the boss just beaten keeps it from being counted twice, or taken
                    // for the next one, should it still be out with health left in a later step.
                    enemy->TakeDamage(1 << 24);
                    beaten = enemy;
                    ++fallen;
                } else if (fallen == challenge.fallen && enemy != beaten)
                    boss = enemy;
            }
            const Ref<Player> hero = StageManager::Member();
            return boss && hero && hero->InControl();
        },
        180);
    // The bot lets go of the pad here: from now on the heroes stand still and take what comes.
    if (boss) wound_bosses(challenge.share);
    return boss;
}

// The share is taken of `health`, not of what is left in `obscuredHealth`, so calls don't add up:
// 0.95 after 0.3 raises a boss again. At least 1 is kept, as 0.15 of 5 would round down to 0 and
// boss_out would then pass over it.
void GameRun::wound_bosses(float share) {
    for (const Ref<Enemy>& enemy : find_all<Enemy>())
        if (boss_out(enemy)) enemy->obscuredHealth = std::max(1, int(share * float(enemy->health)));
}

Ref<Enemy> GameRun::reach_boss() {
    const auto find_boss = [this] {
        for (const Ref<Enemy>& enemy : find_all<Enemy>())
            if (boss_out(enemy)) boss = enemy;
        return bool(boss);
    };
    // Clears the lesser enemies on every step, so that the waves don't hold up the boss. When the
    // limit of 240 passes first, the caller gets an empty reference.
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

// Does nothing until one of the reaching methods has found a boss.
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

void BulletCrowd::refill(vec2 middle) {
    // Empty and inactive references go first, so the size below counts live bullets only. The
    // first call fires all 2000; if 5 are gone by the next, it fires 5, each up to 30 across and
    // 15 up or down from `middle`.
    std::erase_if(bullets_, [](const Ref<Object>& shot) { return !shot || !shot->active(); });
    while (bullets_.size() < size)
        bullets_.push_back(clone(bullet_, middle + vec2(dice::real(-30, 30), dice::real(-15, 15)), dice::real(0, 360)));
}
