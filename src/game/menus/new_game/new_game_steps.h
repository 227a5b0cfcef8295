#pragma once

#include "game/prelude.h"

class Pages;

/// The first step: how hard the cycle will be. What has not been unlocked is shown dim and refused.
class NewGameSetDifficulty : public Component {
public:
    Ref<Pages> ThisPage, NextPage;
    Ref<Text> DifficultyName, Info;
    /// Star i shows from difficulty i on.
    List<Ref<Image>> Stars;
    /// Dimmed together while the choice is locked.
    List<Ref<Image>> Images;
    List<Ref<Text>> Texts;
    Color warningColor;

    void ClickChangeDifficulty(int changeValue);
    void ClickApply();

private:
    void on_enable() override;
    void Refresh();
};

/// The second step: the story, or the timed action run.
class NewGameSetGameMode : public Component {
public:
    Ref<Pages> ThisPage, NextPage;
    Ref<Text> ModeName, Info;

    void ClickChangeGameMode(int changeValue);
    void ClickApply();

private:
    void on_enable() override;
    void Refresh();
};

/// The last step: what was chosen and what it pays, and a start that asks twice.
class NewGameConfirm : public Component {
public:
    Ref<Pages> ThisPage, FirstPage;
    Ref<Text> ConfirmTitle, SureText;
    bool Sure = false;
    List<Ref<Image>> Stars;
    Ref<Text> GameInfo, Difficulty, KeyReward;

    void ClickStart();
    void ClickReSelect();
    void ClickMenu();

private:
    void on_enable() override;
    void Refresh();
};

/// The cycle's number as the title of the final lobby writes it: " +2", or " +" for the first.
std::string cycle_times(int newGameCount);
