/*
 * Shows the logos, then the clear time with a mark for a new record, and finally the buttons.
 * Ending takes the time and difficulty from the game data, lets KeepBestTime update the record
 * there, and saves only if it changed. The click handlers swap the score and credits pages, and
 * BackToMenu closes the cover and leaves.
 */
#include "game/cutscenes/endings/high_score_cut_scene.h"

#include "game/cutscenes/endings/curtain.h"
#include "game/cutscenes/story/story.h"
#include "game/menus/main_menu_manager.h"

using endings::fade_all;
using endings::fade_cover;

DESCRIBE(HighScoreCutScene, NewRecord, CurrentDifficulty, Music, Cover, LogoImages, LogoTexts, TimeRecord, NewHigh,
         FinalScoreButtons, ThanksPage, ScorePage, CreditsPage, ClickCredits, ClickCreditsBack, ClickBackToMenu)

namespace {

// Returns the field itself, so the caller can compare and overwrite it in place; null means that
// the difficulty keeps no record.
int* best_time_of(GameData& progress, int difficulty) {
    switch (difficulty) {
    case 0: return &progress.ShortestTimeEasy;
    case 1: return &progress.ShortestTimeNormal;
    case 2: return &progress.ShortestTimeHard;
    default: return nullptr;
    }
}

} // namespace

std::string HighScoreCutScene::DifficultyTerm(int difficulty) {
    static const std::string terms[] = {"NewGame/DifficultyLevelEasy", "NewGame/DifficultyLevelNormal",
                                        "NewGame/DifficultyLevelHard"};
    // Outside 0 to 2 the term is empty, and Ending then skips the text lookup.
    return difficulty >= 0 && difficulty < 3 ? terms[difficulty] : std::string();
}

bool HighScoreCutScene::KeepBestTime(GameData& progress, int difficulty, int time) {
    int* const best = best_time_of(progress, difficulty);
    // A stored 0 counts as no time yet, so any time replaces it. Otherwise only a shorter one
    // does: against 3600, 3599 is kept and 3600 is not.
    if (!best || (*best != 0 && time >= *best)) return false;
    *best = time;
    return true;
}

std::string HighScoreCutScene::ClockText(int seconds) {
    // 3725 seconds give 1:02:05; hours are not padded.
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void HighScoreCutScene::on_start() {
    // The clear scene leaves the music playing once; this page's piece goes round.
    sound().Loop = true;
    sound().ChangeMusic(Music);
    start(Ending());
}

void HighScoreCutScene::ClickCredits() {
    ScorePage->set_active(false);
    CreditsPage->set_active(true);
}

void HighScoreCutScene::ClickCreditsBack() {
    ScorePage->set_active(true);
    CreditsPage->set_active(false);
}

Routine HighScoreCutScene::Ending() {
    co_await seconds(2.5f);
    fade_cover(Cover, 0.5f, 5).ease(Ease::Linear);
    co_await seconds(5);
    fade_all(LogoImages, LogoTexts, 1, 2.5f);
    // Twice the length of the fade, so the logos stay fully visible for 2.5 seconds.
    co_await seconds(5);
    fade_all(LogoImages, LogoTexts, 0, 2.5f);
    co_await seconds(2.5f);

    ThanksPage->set_active(false);
    GameData& progress = game().gameData;
    const int time = progress.SpeedrunTime;
    NewRecord = KeepBestTime(progress, progress.Difficulty, time);
    if (NewRecord) game().SaveGameData();
    CurrentDifficulty = DifficultyTerm(progress.Difficulty);
    const std::string difficulty = CurrentDifficulty.empty() ? std::string() : text::get(CurrentDifficulty);
    TimeRecord->text =
        fmt::format("({}) {}\n<size=300>{}</size>", difficulty, text::get("0Essentials/ClearTime"), ClockText(time));
    TimeRecord->set_active(true);
    tween::fade(TimeRecord, 1, 2.5f);
    if (NewRecord) {
        NewHigh->set_active(true);
        tween::fade(NewHigh, 1, 2.5f);
    }
    co_await seconds(2.5f);
    // Comes last, after the record has been saved and the time has faded in.
    FinalScoreButtons->set_active(true);
}

Routine HighScoreCutScene::BackToMenu() {
    // Switched off first, so the buttons are gone during the 2.5 seconds that the cover takes to
    // close.
    FinalScoreButtons->set_active(false);
    ScorePage->set_active(false);
    fade_cover(Cover, 1, 2.5f);
    co_await seconds(2.5f);
    MainMenuManager::MainMenuTarget = MainMenuPages::TitleMenu;
    endings::leave_for(MainMenuManager::scene);
}
