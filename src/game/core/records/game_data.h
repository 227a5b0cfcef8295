#pragma once

#include "game/prelude.h"

enum class Area { None, Classic, Extra, Final };

/// A sum of coins that stops at 0 and at the largest `int` instead of wrapping round.
int add_coins(int coins, long long amount);
/// A count worked out in a wider type, stopped at the ends of the range of an `int`.
int saturate(long long count);

/// The part of the player's progress that is kept on the device.
struct StoredProgress {
    /// The ranges of the saved counts that shops and timers set.
    static constexpr int most_new_game_health = 4, most_new_game_power = 5, most_health_data = 50, most_power_data = 30;
    static constexpr int most_cool_down_data = 10, longest_run = 9 * 60 * 60;

    /// The two currencies. Coins are earned through `AddCoins`.
    int keyData = 0, coinData = 0;

    /// The reward for following the makers' channel has been paid.
    bool subscribleData = false;

    /// Profiles that have reached the top level.
    int maxLevelProfileCountData = 0;

    /// Key quests: 0 open, 1 done, 2 reward claimed.
    int knightQuest = 0, archerQuest = 0, warriorQuest = 0, wizardQuest = 0, paladinQuest = 0, magicianQuest = 0;
    int healerQuest = 0, guardianQuest = 0, summonerQuest = 0, hardModeQuest = 0;

    /// New-game-plus cycles started, and the classic level reached in this one.
    int newGameCount = 0, newGameClassicLevel = 0;

    /// New-game-plus perks, by level.
    int newGameAcrobats = 0, newGameDemonBrothers = 0, newGameTreasure = 0, newGameSynergy = 0, newGameHealth = 0;
    int newGamePower = 0, newGameFreeParty = 0, newGameEpiloguePass = 0;

    /// `GameMode` is 0 for the story and 1 for the timed action run; difficulty runs from 0 (easy) to 2 (hard).
    int GameMode = 0, UnlockedDifficulty = 0, Difficulty = 0;

    /// Seconds of this action run, and the best runs.
    int SpeedrunTime = 0, ShortestTimeEasy = 0, ShortestTimeNormal = 0, ShortestTimeHard = 0;

    /// Upgrade levels that count for every profile.
    int healthData = 0, powerData = 0, coolDownData = 0;

    /// Which classes have their stronger form.
    bool awakenedKnightData = false, awakenedArcherData = false, powerUpMagician = false, powerUpHealer = false;
    bool powerUpGuardian = false, powerUpSummoner = false;

    /// Treasure levels; 0 is not owned.
    int jewelTearNecklace = 0, demonRaceMedal = 0, seaKingsBoots = 0;

    /// Challenges cleared, and cleared unhurt.
    bool clearChallenge0 = false, clearChallenge1 = false, clearChallenge2 = false, clearChallenge3 = false;
    bool clearChallenge4 = false, clearChallenge5 = false, clearChallengeEvent = false, clearChallengeSpecial = false;
    bool clearAlternativeRoute = false, noDamageChallenge1 = false, noDamageChallenge2 = false;
    bool noDamageChallenge3 = false, noDamageChallenge4 = false, noDamageChallenge5 = false;
    bool noDamageChallengeEvent = false, noDamageChallengeSpecial = false;

    /// The episode reached in the final chapter, and its weapon: 0 locked, 1 key found, 2 bought.
    int finalLevel = 0, lastHale = 0;

    /// Saves of older versions have been brought up to date.
    bool finalUpdateMigrationData = false;

    /// Not used by the game, but part of the save format.
    int HighScore = 0, challengeTime1 = 0, challengeTime2 = 0, challengeTime3 = 0, challengeTime4 = 0;
    int challengeTime5 = 0, challengeTimeEventBoss = 0, challengeTimeSpecialBoss = 0, challengeTimeArena = 0;
    int isTester = 0;
    bool profileSystemUpdateData = false, eventSubscribleData = false, noDamageChallengeArena = false;

    /// Brings values that the game can't work with back into range.
    void Mend();
};

/// The progress as it is stored.
struct GameSaveData : StoredProgress {
    std::string ReadMe = "Changing this file by hand can cause errors that we cannot help with. Thank you for playing!";
};

/// The progress while playing. The fields that it adds are never set by the game, and only travel with a cloud copy.
struct GameData : StoredProgress {
    int twoCharacterQuest = 0, trueEndingData = 0, holidayEvent2023B = 0, liveEvnet2023PirateHunt = 0;
    int liveEvent2023Kerberos = 0, liveEvent2023NerfKerberos = 0, arenaClearCount = 0, bonusLevelScore = 0;
    int maxDamage = 0, survivalTime = 0, honorPoints = 0, prizeTicket = 0, miniGameFreePass = 0, anniversaryEvent = 0;
    int healthPenalty = 0, powerPenalty = 0, coolDownPenalty = 0, swordEvent = 0;
    bool specialClassAData = false, specialClassBData = false, endingData = false, limitBreakHealthData = false;
    bool limitBreakPowerData = false, limitBreakCooldownData = false, eventMaxLevelData = false;
    bool holidayEvent2022A = false, holidayEvent2022B = false, holidayEvent2022C = false, holidayEvent2023A = false;
    bool part2Compensation = false, deleteTreasureCost = false, arcadeRoomBackGroundUnlocked = false;
    bool clearAllChallenges = false, clearFinalBoss = false, noDamageFinalBoss = false, deletedContentsUnlocked = false;
    bool soundTestUnlocked = false, graphicTestUnlocked = false, showEventBoss = false, pointEvent = false;
    bool ticketEvent = false, suddenDeath = false;

    void AddCoins(long long amount) { coinData = add_coins(coinData, amount); }
};
