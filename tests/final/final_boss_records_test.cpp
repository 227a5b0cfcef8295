/*
 * Checks the rules around the last fight that need no running fight: the share of health left, the
 * arena's speed along the music, which speech a visit gets, and what a clear writes into the
 * records. Most of them are tables of cases put through static or free functions, with the case's
 * text printed on failure. CountVisit and TakeNewCycleSpeech work as a pair, the second changing
 * the speech and the count that the first has just set. The last two fixtures boot the game first,
 * for its texts and its character slots.
 */
#include "engine/ui/text/terms.h"
#include "game/core/records/game_data.h"
#include "game/core/records/option_data.h"
#include "game/cutscenes/final_boss/final_boss_game_clear_cut_scene.h"
#include "game/cutscenes/final_boss/final_boss_game_over_cut_scene.h"
#include "game/cutscenes/final_boss/final_boss_intro_cut_scene.h"
#include "game/final/boss/final_boss_manager.h"
#include "support/game_test.h"

namespace {

TEST(FinalBossShare, CountsReachedPhasesAsTheyStandAndTheRestAsTheyWillBe) {
    struct Case {
        const char* what;
        List<PhaseHealth> phases;
        int phase;
        float multiplier;
        int share;
    };
    // Each phase is given as full health, then health left. Phases not yet reached are multiplied,
    // in the sum left and in the whole: in the first case 600 + 1.5 * 5000 = 8100 of 1500 + 7500 =
    // 9000, or 90 %. In the second, the -300 counts as 0, so 1500 of 3000 are left; subtracting it
    // would give 40. Halves go to the even neighbour, 12.5 to 12 and 13.5 to 14.
    const Case cases[] = {
        {"lost in the first at 40 %, later ones scaled", {{1500, 600}, {2000, 2000}, {3000, 3000}}, 1, 1.5f, 90},
        {"a beaten phase below 0 counts as 0", {{1000, -300}, {1000, 500}, {1000, 1000}}, 2, 1, 50},
        {"only the last phase's health is left", {{1000, 0}, {1000, 0}, {2000, 600}}, 3, 1, 15},
        {"before any phase ran", {{1000, 1000}, {1000, 1000}, {1000, 1000}}, 0, 2, 100},
        {"a half rounds down to even", {{1000, 125}, {0, 0}, {0, 0}}, 1, 1, 12},
        {"a half rounds up to even", {{1000, 135}, {0, 0}, {0, 0}}, 1, 1, 14},
    };
    for (const Case& c : cases) EXPECT_EQ(FinalBossShareLeft(c.phases, c.phase, c.multiplier), c.share) << c.what;
}

TEST(FinalBossMusic, EachStretchOfThePieceGivesTheArenaItsSpeed) {
    // The pairs close together, such as 5.9 and 6 or 69.9 and 70, show that a bound belongs to the
    // stretch it opens. The last speed has no end: 200 gives the same as 114.
    const std::pair<float, float> marks[] = {{0, 0.5f},   {5.9f, 0.5f},  {6, 1},      {26.9f, 2},     {27, 1.5f},
                                             {43, 2.5f},  {69.9f, 1.5f}, {70, 0.25f}, {77.5f, 0.25f}, {78, 2.5f},
                                             {107, 0.5f}, {114, 0.25f},  {200, 0.25f}};
    for (const auto& [at, speed] : marks) EXPECT_FLOAT_EQ(FinalBossBubbleSpeedAt(at), speed) << at;
}

TEST(FinalBossIntro, EachVisitTakesTheNextSpeechAndADeserterIsCaught) {
    struct Case {
        const char* what;
        int count;
        bool fought;
        int speech, stored;
    };
    // A flight stores one less than an ordinary visit from the same count. From ten that is 11
    // instead of 12, the eleventh being skipped, and from four it is 4 instead of 5, so the speech
    // that was missed comes at a later visit.
    const Case cases[] = {
        {"the first visit", 0, false, 1, 1},
        {"after ten the eleventh is skipped", 10, false, 12, 12},
        {"from thirteen on there is no speech", 13, false, 14, 14},
        {"a fight left unfinished", 4, true, FinalBossIntroCutScene::fled, 4},
        {"a fight left unfinished at ten", 10, true, FinalBossIntroCutScene::fled, 11},
    };
    for (const Case& c : cases) {
        OptionData seen;
        seen.finalBossCutSceneCount = c.count;
        seen.onFinalBossFight = c.fought;
        EXPECT_EQ(FinalBossIntroCutScene::CountVisit(seen), c.speech) << c.what;
        EXPECT_EQ(seen.finalBossCutSceneCount, c.stored) << c.what;
        // True after the ordinary visits as well: the visit itself marks the fight as begun, which
        // is how the next one can tell a fight left unfinished.
        EXPECT_TRUE(seen.onFinalBossFight) << c.what;
    }
}

TEST(FinalBossIntro, AHarderNewCycleHasItsOwnSpeechOnceAndBeforeAnyDefeat) {
    struct Case {
        const char* what;
        int cycles, difficulty, defeats;
        bool shown, fought;
        int count, speech, stored;
    };
    // The cycle's own speech is 14 and takes one off the count that CountVisit stored: 5 becomes
    // 4, or 4 becomes 3 after a flight. In the last case CountVisit already gives 14, so only the
    // stored 14, not 13, shows that nothing was taken.
    const Case cases[] = {
        {"first visit of a harder cycle", 1, 1, 0, false, false, 4, 14, 4},
        {"on the easiest difficulty", 1, 0, 0, false, false, 4, 5, 5},
        {"after a defeat in the cycle", 1, 2, 1, false, false, 4, 5, 5},
        {"once only", 2, 2, 0, true, false, 4, 5, 5},
        {"in place of the deserter's speech", 1, 2, 0, false, true, 4, 14, 3},
        {"not when the speeches have run out", 1, 2, 0, false, false, 13, 14, 14},
    };
    for (const Case& c : cases) {
        OptionData seen;
        seen.finalBossCutSceneCount = c.count;
        seen.finalBossDieCount = c.defeats;
        seen.newGamePlusFinalBossCutSceneShowed = c.shown;
        seen.onFinalBossFight = c.fought;
        GameData progress;
        progress.newGameCount = c.cycles;
        progress.Difficulty = c.difficulty;
        int speech = FinalBossIntroCutScene::CountVisit(seen);
        FinalBossIntroCutScene::TakeNewCycleSpeech(seen, progress, speech);
        EXPECT_EQ(speech, c.speech) << c.what;
        EXPECT_EQ(seen.finalBossCutSceneCount, c.stored) << c.what;
    }
}

TEST(FinalBossGameOver, TheTipGoesRoundTheFirstThreeLines) {
    EXPECT_EQ(FinalBossGameOverCutScene::TipLine(0), 0);
    EXPECT_EQ(FinalBossGameOverCutScene::TipLine(2), 2);
    EXPECT_EQ(FinalBossGameOverCutScene::TipLine(3), 0);
}

class FinalBossTexts : public GameTest {};

TEST_F(FinalBossTexts, TwoSpeechesKeepTheirLastLinesBack) {
    boot();
    EXPECT_EQ(FinalBossIntroCutScene::LinesOf(3).size(), 7);
    EXPECT_EQ(FinalBossIntroCutScene::LinesOf(5).size(), 4);
    EXPECT_EQ(FinalBossIntroCutScene::LinesOf(1).size(), 4);
}

class FinalBossClear : public GameTest {
protected:
    void party(characterClass first, std::optional<characterClass> second) {
        boot();
        game().characterSlots[0].emplace().Class = int(first);
        if (second) game().characterSlots[1].emplace().Class = int(*second);
        // The selection holds slot numbers, with -1 for no second hero.
        game().selectedCharacterA = 0;
        game().selectedCharacterB = second ? 1 : -1;
    }
};

TEST_F(FinalBossClear, TheFirstClearOfACycleClosesTheChapterAndPaysOnce) {
    party(characterClass::Knight, characterClass::Archer);
    GameData& progress = game().gameData;
    progress = {};
    progress.finalLevel = 2;
    progress.Difficulty = 1;
    progress.UnlockedDifficulty = 1;
    progress.archerQuest = 2;
    EXPECT_TRUE(FinalBossGameClearCutScene::KeepRecords(game()));
    EXPECT_EQ(progress.finalLevel, 3);
    EXPECT_EQ(progress.knightQuest, 1);
    // The Archer's quest was already at 2 and must not fall back to 1; the Knight's rises from 0
    // because he is in the party.
    EXPECT_EQ(progress.archerQuest, 2);
    EXPECT_EQ(progress.wizardQuest, 0);
    EXPECT_EQ(progress.hardModeQuest, 0);
    EXPECT_EQ(progress.UnlockedDifficulty, 2);
    EXPECT_EQ(progress.keyData, 3);

    // finalLevel is 3 by now, so the second call returns false and adds no more keys.
    EXPECT_FALSE(FinalBossGameClearCutScene::KeepRecords(game()));
    EXPECT_EQ(progress.keyData, 3);
    EXPECT_EQ(FinalBossGameClearCutScene::NextScene(progress.GameMode), 32);
}

TEST_F(FinalBossClear, AHardTimedRunUnlocksTheLastDifficultyAndOneHeroHasOneQuest) {
    party(characterClass::Summoner, std::nullopt);
    GameData& progress = game().gameData;
    progress = {};
    progress.finalLevel = 2;
    progress.Difficulty = 2;
    progress.UnlockedDifficulty = 2;
    progress.GameMode = 1;
    FinalBossGameClearCutScene::KeepRecords(game());
    EXPECT_EQ(progress.hardModeQuest, 1);
    EXPECT_EQ(progress.summonerQuest, 1);
    EXPECT_EQ(progress.knightQuest, 0);
    EXPECT_EQ(progress.UnlockedDifficulty, 3);
    EXPECT_EQ(progress.keyData, 3);
    EXPECT_EQ(FinalBossGameClearCutScene::NextScene(progress.GameMode), 34);

    // Puts the chapter back to make this a first clear again, now on difficulty 1. That alone
    // would unlock 2, but what is unlocked must never go down from 3.
    progress.finalLevel = 2;
    progress.Difficulty = 1;
    FinalBossGameClearCutScene::KeepRecords(game());
    EXPECT_EQ(progress.UnlockedDifficulty, 3);
}

} // namespace
