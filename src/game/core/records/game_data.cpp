/*
 * Lists the progress fields for reading and writing, and holds the arithmetic that keeps counts
 * and coins inside an `int`. Loading through `Checked` first fills the fields that fit and then
 * calls `Mend`, which clamps each number to its range. During play `GameData::AddCoins` goes
 * through `add_coins`, so the balance keeps to the same limits that `Mend` sets for it.
 */
#include "game/core/records/game_data.h"

#include <limits>

// Stored values are looked up by field name, so even an odd spelling such as `subscribleData`
// belongs to the save format. A renamed field would count as missing in existing saves and
// silently keep its default.
DESCRIBE(StoredProgress, newGameCount, keyData, subscribleData, knightQuest, archerQuest, warriorQuest, wizardQuest,
         paladinQuest, magicianQuest, healerQuest, guardianQuest, summonerQuest, hardModeQuest, newGameAcrobats,
         newGameDemonBrothers, newGameTreasure, newGameSynergy, newGameHealth, newGamePower, newGameFreeParty,
         newGameEpiloguePass, GameMode, UnlockedDifficulty, Difficulty, SpeedrunTime, HighScore, ShortestTimeEasy,
         ShortestTimeNormal, ShortestTimeHard, newGameClassicLevel, finalUpdateMigrationData, coinData,
         maxLevelProfileCountData, profileSystemUpdateData, eventSubscribleData, awakenedKnightData, awakenedArcherData,
         healthData, powerData, coolDownData, challengeTime1, challengeTime2, challengeTime3, challengeTime4,
         challengeTime5, challengeTimeEventBoss, challengeTimeSpecialBoss, challengeTimeArena, powerUpMagician,
         powerUpHealer, powerUpGuardian, powerUpSummoner, jewelTearNecklace, demonRaceMedal, seaKingsBoots,
         clearChallenge0, clearChallenge1, clearChallenge2, clearChallenge3, clearChallenge4, clearChallenge5,
         clearChallengeEvent, clearChallengeSpecial, clearAlternativeRoute, noDamageChallenge1, noDamageChallenge2,
         noDamageChallenge3, noDamageChallenge4, noDamageChallenge5, noDamageChallengeEvent, noDamageChallengeSpecial,
         noDamageChallengeArena, finalLevel, lastHale, isTester)
DESCRIBE_DERIVED(GameSaveData, StoredProgress, ReadMe)
DESCRIBE_DERIVED(GameData, StoredProgress, twoCharacterQuest, specialClassAData, specialClassBData, endingData,
                 limitBreakHealthData, limitBreakPowerData, limitBreakCooldownData, trueEndingData, eventMaxLevelData,
                 holidayEvent2022A, holidayEvent2022B, holidayEvent2022C, holidayEvent2023A, holidayEvent2023B,
                 part2Compensation, liveEvnet2023PirateHunt, liveEvent2023Kerberos, liveEvent2023NerfKerberos,
                 arenaClearCount, bonusLevelScore, maxDamage, survivalTime, honorPoints, prizeTicket, miniGameFreePass,
                 deleteTreasureCost, arcadeRoomBackGroundUnlocked, clearAllChallenges, clearFinalBoss,
                 noDamageFinalBoss, anniversaryEvent, deletedContentsUnlocked, soundTestUnlocked, graphicTestUnlocked,
                 showEventBoss, healthPenalty, powerPenalty, coolDownPenalty, pointEvent, ticketEvent, swordEvent,
                 suddenDeath)

int saturate(long long count) {
    // For example, 3000000000 becomes 2147483647, where a plain conversion would not keep the
    // value.
    return int(std::clamp<long long>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Both a gain and a cost go through here: 100 coins and an amount of -250 give 0, not -150, so a
// caller that must refuse a purchase has to compare the price first.
int add_coins(int coins, long long amount) {
    constexpr long long most = std::numeric_limits<int>::max();
    // The inner clamp keeps the addition itself from overflowing a `long long` when the amount is
    // huge; the outer one brings the sum back between 0 and the largest `int`.
    return int(std::clamp(coins + std::clamp(amount, -most, most), 0LL, most));
}

// `Checked` compares the record before and after this call, so a single clamped value marks the
// whole save as damaged. Tightening a range here therefore also flags saves that used to pass.
void StoredProgress::Mend() {
    constexpr int most = std::numeric_limits<int>::max();
    // Takes pointers because the elements of an initializer list are constant copies; clamping the
    // values themselves would not reach the fields.
    const auto within = [](int low, int high, std::initializer_list<int*> values) {
        for (int* value : values) *value = std::clamp(*value, low, high);
    };
    // The upper end is that of `int` itself, so only negative values change here.
    within(0, most,
           {&coinData, &keyData, &newGameCount, &newGameEpiloguePass, &maxLevelProfileCountData, &HighScore,
            &challengeTime1, &challengeTime2, &challengeTime3, &challengeTime4, &challengeTime5,
            &challengeTimeEventBoss, &challengeTimeSpecialBoss, &challengeTimeArena});
    within(0, 2,
           {&knightQuest, &archerQuest, &warriorQuest, &wizardQuest, &paladinQuest, &magicianQuest, &healerQuest,
            &guardianQuest, &summonerQuest, &hardModeQuest, &Difficulty, &jewelTearNecklace, &demonRaceMedal,
            &seaKingsBoots, &lastHale});
    // The perks and upgrades go as far as the secret shop and the limit-break shop sell them.
    within(0, most_new_game_health, {&newGameHealth});
    within(0, most_new_game_power, {&newGamePower});
    // These are stored as `int` but work as switches, so a 5 becomes 1.
    within(0, 1,
           {&newGameAcrobats, &newGameDemonBrothers, &newGameTreasure, &newGameSynergy, &newGameFreeParty, &GameMode});
    within(0, most_health_data, {&healthData});
    within(0, most_power_data, {&powerData});
    within(0, most_cool_down_data, {&coolDownData});
    within(0, 3, {&UnlockedDifficulty, &finalLevel});
    within(0, 11, {&newGameClassicLevel});
    // `longest_run` is 9 * 60 * 60 = 32400 seconds, so a longer time is cut to nine hours.
    within(0, longest_run, {&SpeedrunTime, &ShortestTimeEasy, &ShortestTimeNormal, &ShortestTimeHard});
}
