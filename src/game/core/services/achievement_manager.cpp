/*
 * Works out afresh from the game's records which achievements are earned and reports those to the
 * platform's service. UpdateAcievements walks the list that Evaluate builds and passes each earned
 * id to UnlockAchievement, which lets it through only while isAutenticated is set. That flag is
 * copied from the service in on_frame, so a sign-in counts only once a frame has seen it. Nothing
 * here remembers what was reported, so an earned achievement is reported again at every update.
 */
#include "game/core/services/achievement_manager.h"

#include "engine/platform/achievements.h"
#include "game/core/game_manager.h"

#include <set>

DESCRIBE(AchievementManager, instance, isAutenticated, Autenticate, ShowAchievements, UnlockAchievement,
         UpdateAcievements, OnAuthStatusChange)

namespace {

constexpr int class_count = int(characterClass::Length);
constexpr int quest_claimed = 2, all_perk_levels = 14;

// Both conditions must hold: the count kept in the game data has reached the number of classes,
// and the present slots hold a top-level character of each class. The set counts duplicates once,
// so two top-level knights fill one place.
bool every_class_is_at_the_top(const GameManager& game) {
    std::set<int> classes;
    for (const Nullable<CharacterData>& slot : game.characterSlots)
        if (slot && slot->Level == CharacterData::top_level) classes.insert(slot->Class);
    return game.gameData.maxLevelProfileCountData >= class_count && classes.size() == class_count;
}

bool every_quest_is_claimed(const GameData& data) {
    const auto quests = {data.knightQuest,   data.archerQuest,   data.warriorQuest, data.wizardQuest,
                         data.paladinQuest,  data.magicianQuest, data.healerQuest,  data.guardianQuest,
                         data.summonerQuest, data.hardModeQuest};
    return std::ranges::all_of(quests, [](int state) { return state == quest_claimed; });
}

// Evaluate compares this sum for equality with all_perk_levels, 14 over these seven perks, so a
// perk added here needs that total raised as well.
int perk_levels(const GameData& data) {
    return data.newGameHealth + data.newGamePower + data.newGameAcrobats + data.newGameDemonBrothers +
           data.newGameTreasure + data.newGameSynergy + data.newGameFreeParty;
}

} // namespace

List<AchievementManager::Achievement> AchievementManager::Evaluate() {
    const GameManager& game = *GameManager::instance;
    const GameData& data = game.gameData;
    return {
        {WelcomeBack, true},
        {PirateHunter, data.noDamageChallenge1},
        {TheChosenOne, data.noDamageChallenge2},
        {Gladiator, data.noDamageChallenge3},
        {SuperStar, data.noDamageChallenge4},
        {DragonSlayer, data.noDamageChallenge5},
        {DemonSlayer, data.noDamageChallengeEvent},
        {SwordMaster, data.noDamageChallengeSpecial},
        {HerosAssemble, every_class_is_at_the_top(game)},
        {MiniGameMaster1, data.UnlockedDifficulty >= 2},
        {MiniGameMaster2, data.UnlockedDifficulty >= 3},
        {MiniGameMaster3, every_quest_is_claimed(data)},
        {UltimateWinner, perk_levels(data) == all_perk_levels},
    };
}

void AchievementManager::on_frame() {
    isAutenticated = achievements::signed_in();
}

void AchievementManager::Autenticate() {
    // The outcome is not awaited here; on_frame picks it up.
    if (achievements::available() && !achievements::signed_in()) achievements::sign_in();
}

void AchievementManager::ShowAchievements() {
    if (isAutenticated) achievements::show_list();
}

void AchievementManager::UnlockAchievement(const std::string& AchievementId) {
    if (isAutenticated) achievements::report(AchievementId, 100);
}

void AchievementManager::UpdateAcievements() {
    for (const Achievement& achievement : Evaluate())
        if (achievement.earned) UnlockAchievement(achievement.id);
}
