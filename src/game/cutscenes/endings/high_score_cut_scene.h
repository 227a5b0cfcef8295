#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

struct GameData;

/// The end of an action run: the logos, the run's clear time for its difficulty, the best time of each difficulty
/// kept in the progress record, a new record marked, and the way to a credits page and home.
class HighScoreCutScene : public Component {
public:
    bool NewRecord = false;
    /// The term of the difficulty's name; empty for a difficulty that has none.
    std::string CurrentDifficulty;
    Sound Music;
    Ref<Image> Cover;
    List<Ref<Image>> LogoImages;
    List<Ref<Text>> LogoTexts;
    Ref<Text> TimeRecord, NewHigh;
    Ref<Object> FinalScoreButtons;
    Ref<Object> ThanksPage, ScorePage, CreditsPage;

    void ClickCredits();
    void ClickCreditsBack();
    void ClickBackToMenu() { start(BackToMenu()); }

    /// The term of a difficulty's name, or empty outside 0 to 2.
    static std::string DifficultyTerm(int difficulty);
    /// Keeps a run's time as the best of its difficulty if it beats it (0 is no time yet), and tells whether it did.
    static bool KeepBestTime(GameData& progress, int difficulty, int time);
    /// Hours without a leading zero, then minutes and seconds of two digits: 1:02:05.
    static std::string ClockText(int seconds);

private:
    void on_start() override;
    Routine Ending();
    Routine BackToMenu();
};
