#include "engine/ui/text/terms.h"
#include "game/core/records/game_data.h"
#include "game/cutscenes/endings/ending_cut_scene.h"
#include "game/cutscenes/endings/high_score_cut_scene.h"
#include "support/game_test.h"

namespace {

using Score = HighScoreCutScene;

class Endings : public GameTest {};

// The closing scenes cue their lines by number, so a term that gains or loses a line moves every cue after it.
TEST_F(Endings, TheirStoryTermsHaveTheLinesThatTheirCuesExpect) {
    boot();
    struct Term {
        const char* key;
        int lines;
    };
    // The farewell cues lines 0 to 24; the awakening 0 to 20; the squids' answer straightens them at line 1 and
    // needs more; the others are one page each.
    for (const Term term :
         {Term{"Story/TrueEnding", 25}, Term{"NewFinalStory/PoseidonAsk", 21}, Term{"Story/NewGamePlusAsk", 1},
          Term{"Story/NewGamePlus2", 1}, Term{"Story/TimePassed", 1}, Term{"Story/NewGamePlusSure", 1}})
        EXPECT_EQ(text::lines(term.key).size(), term.lines) << term.key;
    EXPECT_GE(text::lines("Story/NewGamePlus1").size(), 2);
    EXPECT_GE(text::lines("Story/NewGamePlusEnd").size(), 1);
}

TEST(SpeedRun, ATimeReadsAsHoursMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* shown;
    };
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
    for (const Case run :
         {Case{0, 0, 5000, true, 5000}, Case{1, 4000, 3999, true, 3999}, Case{2, 4000, 4000, false, 4000},
          Case{1, 4000, 4001, false, 4000}, Case{2, 0, 1, true, 1}}) {
        GameData progress;
        progress.ShortestTimeEasy = progress.ShortestTimeNormal = progress.ShortestTimeHard = 777;
        int* const best[] = {&progress.ShortestTimeEasy, &progress.ShortestTimeNormal, &progress.ShortestTimeHard};
        *best[run.difficulty] = run.best;
        EXPECT_EQ(Score::KeepBestTime(progress, run.difficulty, run.time), run.record)
            << run.difficulty << " " << run.time;
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(*best[other], other == run.difficulty ? run.kept : 777) << run.difficulty << " " << other;
    }
}

TEST(SpeedRun, ADifficultyOutsideTheThreeHasNoNameNoBestTimeAndNoRecord) {
    for (const int difficulty : {-1, 3}) {
        GameData progress;
        EXPECT_FALSE(Score::KeepBestTime(progress, difficulty, 10));
        EXPECT_EQ(progress.ShortestTimeEasy + progress.ShortestTimeNormal + progress.ShortestTimeHard, 0);
        EXPECT_EQ(Score::DifficultyTerm(difficulty), "");
    }
    EXPECT_EQ(Score::DifficultyTerm(2), "NewGame/DifficultyLevelHard");
}

} // namespace
