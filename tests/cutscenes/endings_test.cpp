/*
 * Checks the endings from three sides: the story terms the squids' scenes read, the static helpers
 * that format and keep best times, and a whole run through the credits. The helpers work on plain
 * numbers and a local GameData, so their tests need no boot. The story and credits tests boot the
 * game first.
 */
#include "engine/platform/review.h"
#include "engine/ui/text/terms.h"
#include "game/core/records/game_data.h"
#include "game/cutscenes/endings/high_score_cut_scene.h"
#include "support/game_test.h"

namespace {

using Score = HighScoreCutScene;

class Endings : public GameTest {};

// The squids' answer straightens them at its second line, so it needs two at least; the terms whose counts the cues
// fix are in the general table of story lines.
TEST_F(Endings, TheSquidsAnswerHasASecondLineAndTheirQuestionsArePagesOfOne) {
    boot();
    EXPECT_GE(text::lines("Story/NewGamePlus1").size(), 2);
    EXPECT_GE(text::lines("Story/NewGamePlusEnd").size(), 1);
    for (const char* key : {"Story/NewGamePlusQuestion", "Story/NewGamePlusSure"})
        EXPECT_EQ(text::lines(key).size(), 1) << key;
}

TEST(SpeedRun, ATimeReadsAsHoursMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* shown;
    };
    // Hours stand unpadded, minutes and seconds take two digits: 3725 is 1 * 3600 + 2 * 60 + 5,
    // shown as 1:02:05.
    for (const Case run : {Case{3725, "1:02:05"}, Case{59, "0:00:59"}, Case{32400, "9:00:00"}, Case{0, "0:00:00"},
                           Case{3600, "1:00:00"}, Case{600, "0:10:00"}})
        EXPECT_EQ(Score::ClockText(run.seconds), run.shown) << run.seconds;
}

TEST(SpeedRun, ABestTimeIsKeptPerDifficultyAndOnlyBeatenByAFasterRun) {
    struct Case {
        int difficulty, best, time;
        bool record;
        int kept;
    };
    // A best of 0 means that no time is kept yet, so even 5000 is a record. An equal time is not
    // one: 4000 against 4000 keeps the old value.
    for (const Case run :
         {Case{0, 0, 5000, true, 5000}, Case{1, 4000, 3999, true, 3999}, Case{2, 4000, 4000, false, 4000},
          Case{1, 4000, 4001, false, 4000}, Case{2, 0, 1, true, 1}}) {
        GameData progress;
        // The mark 777 shows up a write to the wrong difficulty, since the other two fields must
        // still hold it afterwards.
        progress.ShortestTimeEasy = progress.ShortestTimeNormal = progress.ShortestTimeHard = 777;
        // The order of the pointers ties difficulty 0, 1 and 2 to easy, normal and hard.
        int* const best[] = {&progress.ShortestTimeEasy, &progress.ShortestTimeNormal, &progress.ShortestTimeHard};
        *best[run.difficulty] = run.best;
        EXPECT_EQ(Score::KeepBestTime(progress, run.difficulty, run.time), run.record)
            << run.difficulty << " " << run.time;
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(*best[other], other == run.difficulty ? run.kept : 777) << run.difficulty << " " << other;
    }
}

TEST(SpeedRun, ADifficultyOutsideTheThreeHasNoNameNoBestTimeAndNoRecord) {
    // These are the nearest values on either side of the valid range 0 to 2.
    for (const int difficulty : {-1, 3}) {
        GameData progress;
        EXPECT_FALSE(Score::KeepBestTime(progress, difficulty, 10));
        EXPECT_EQ(progress.ShortestTimeEasy + progress.ShortestTimeNormal + progress.ShortestTimeHard, 0);
        EXPECT_EQ(Score::DifficultyTerm(difficulty), "");
    }
    EXPECT_EQ(Score::DifficultyTerm(2), "NewGame/DifficultyLevelHard");
}

// The store's rating prompt belongs to the first completion alone, on its way to the message that the extras are open.
TEST_F(Endings, TheCreditsAskForARatingOnTheFirstCompletionOnly) {
    struct Case {
        int cycle, next_scene, asked;
    };
    // Cycle 0 goes on to scene 20 and asks once; cycle 2 goes to scene 1 and does not ask.
    for (const Case run : {Case{0, 20, 1}, Case{2, 1, 0}}) {
        boot();
        // The counter is global, so it starts from 0 in each round and counts that playthrough
        // alone.
        engine::review::asked = 0;
        // The doubled braces come out of fmt::format as single ones; only the two bare pairs are
        // filled in.
        play(fmt::format(R"(set GameManager.gameData {{"finalLevel": 3, "newGameCount": {}}}
set GameManager.characterSlots.0 {{"Name": "Pip", "Class": 0, "Level": 30}}
set GameManager.characterSlots.1 {{"Name": "Bo", "Class": 1, "Level": 30}}
set GameManager.selectedCharacterA 0
set GameManager.selectedCharacterB 1
scene 33
until Logos/Logo.Image.color.a 1 200
wait 0.5
key Space
until scene {} 6)",
                         run.cycle, run.next_scene));
        EXPECT_EQ(engine::review::asked, run.asked) << run.cycle;
    }
}

} // namespace
