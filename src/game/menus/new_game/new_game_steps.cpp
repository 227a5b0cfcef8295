/*
 * Drives the three steps of the new-game setup: difficulty, mode and confirmation. Each step
 * redraws itself and opens its page when enabled. The clicks change the choice held by
 * NewGameManager, not by the step, so it survives moving between steps. The last step can go back
 * to the first, return to the menu or start the cycle.
 */
#include "game/menus/new_game/new_game_steps.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/menus/managers.h"
#include "game/menus/new_game/new_game_manager.h"
#include "game/menus/pages.h"

DESCRIBE(NewGameSetDifficulty, ThisPage, NextPage, DifficultyName, Info, Stars, Images, Texts, warningColor,
         ClickChangeDifficulty, ClickApply)
DESCRIBE(NewGameSetGameMode, ThisPage, NextPage, ModeName, Info, ClickChangeGameMode, ClickApply)
DESCRIBE(NewGameConfirm, ThisPage, FirstPage, ConfirmTitle, SureText, Sure, Stars, GameInfo, Difficulty, KeyReward,
         ClickStart, ClickReSelect, ClickMenu)

namespace {

std::string mode_term(int mode) {
    return mode == 1 ? "NewGame/GameModeAction" : "NewGame/GameModeStory";
}

// Difficulty 0 still shows one star; difficulty 1 shows stars 0 and 1 and hides star 2.
void show_stars(const List<Ref<Image>>& stars, int difficulty) {
    for (int star = 0; star < stars.size(); ++star) stars[star]->set_active(difficulty >= star);
}

/// Wraps a choice round, as the arrows of a step do.
int wrapped(int value, int count) {
    // The added count keeps the result from going negative: stepping back from 0 of 3 gives (-1 +
    // 3) % 3 = 2.
    return (value % count + count) % count;
}

/// Moves on from one step to the next.
void hand_over(Pages& from, Pages& to, Component& step) {
    from.ClosePage();
    // Only activates the next page; the steps open their own page from on_enable.
    to.set_active(true);
    step.set_active(false);
}

} // namespace

// Japanese and Korean get the bare number, count + 2, so a count of 0 gives "2". Other languages
// get " +" for 0 and " +2" for 1, with the leading space included.
std::string cycle_times(int newGameCount) {
    const std::string language = text::language();
    if (language == "Japanese" || language == "Korean") return std::to_string(newGameCount + 2);
    return newGameCount != 0 ? fmt::format(" +{}", newGameCount + 1) : " +";
}

void NewGameSetDifficulty::on_enable() {
    Refresh();
    ThisPage->OpenPage();
}

void NewGameSetDifficulty::Refresh() {
    const int difficulty = new_game().SelectedDifficulty;
    show_stars(Stars, difficulty);
    DifficultyName->text = text::get(NewGameManager::DifficultyTerm(difficulty));
    Info->text = text::get(NewGameManager::DifficultyTerm(difficulty) + "Info");
    // Difficulty 0 has no coin line; 1 fills in 100 and 2 fills in 200.
    if (difficulty > 0) Info->text += "\n\n" + text::get("NewGame/DifficultyCoin", {{"Count", difficulty * 100}});
    // UnlockedDifficulty is the highest index allowed. A locked difficulty can still be browsed at
    // half opacity; ClickApply is what refuses it.
    const float alpha = GameManager::instance->gameData.UnlockedDifficulty < difficulty ? 0.5f : 1;
    for (const Ref<Image>& image : Images) image->color.a = alpha;
    for (const Ref<Text>& label : Texts) label->color.a = alpha;
}

void NewGameSetDifficulty::ClickChangeDifficulty(int changeValue) {
    new_game().SelectedDifficulty = wrapped(new_game().SelectedDifficulty + changeValue, 3);
    Refresh();
    new_game().PlayRandomButtonSoundFastHalf();
}

void NewGameSetDifficulty::ClickApply() {
    if (GameManager::instance->gameData.UnlockedDifficulty < new_game().SelectedDifficulty) {
        // Stands in for the description until the next Refresh, which a change of difficulty
        // brings.
        Info->text = text::get("NewGame/DifficultyLocked");
        return new_game().PlayWarningSound();
    }
    new_game().PlayApplySound();
    hand_over(*ThisPage, *NextPage, *this);
}

void NewGameSetGameMode::on_enable() {
    Refresh();
    ThisPage->OpenPage();
}

void NewGameSetGameMode::Refresh() {
    const int mode = new_game().SelectedGameMode;
    ModeName->text = text::get(mode_term(mode));
    Info->text = mode == 1 ? text::get("NewGame/GameModeActionInfo", {{"Level", "10"}})
                           : text::get("NewGame/GameModeStoryInfo",
                                       {{"Coin", grouped(1'000'000)}, {"StartLevel", "1"}, {"EndLevel", "MAX"}});
}

void NewGameSetGameMode::ClickChangeGameMode(int changeValue) {
    // With two modes, a step of 1 either way is a toggle: 0 - 1 gives (-1 + 2) % 2 = 1.
    new_game().SelectedGameMode = wrapped(new_game().SelectedGameMode + changeValue, 2);
    Refresh();
    new_game().PlayRandomButtonSoundFastHalf();
}

void NewGameSetGameMode::ClickApply() {
    new_game().PlayApplySound();
    hand_over(*ThisPage, *NextPage, *this);
}

void NewGameConfirm::on_enable() {
    Refresh();
    ThisPage->OpenPage();
}

void NewGameConfirm::Refresh() {
    const NewGameManager& choice = new_game();
    // Enabling the step again takes back an earlier confirmation, so after a reselect the start
    // needs two clicks once more.
    Sure = false;
    SureText->set_active(false);
    const std::string times = cycle_times(GameManager::instance->gameData.newGameCount);
    const std::string cycle = text::get("0Essentials/NewGamePlus", {{"Times", times}});
    ConfirmTitle->text = text::get("NewGame/Confirm", {{"NewGame", cycle}, {"Times", times}});
    GameInfo->text = text::get(mode_term(choice.SelectedGameMode)) + " - " +
                     text::get(NewGameManager::DifficultyTerm(choice.SelectedDifficulty));
    show_stars(Stars, choice.SelectedDifficulty);
    KeyReward->text = fmt::format("{} : {}", text::get("NewGame/RewardKey"),
                                  NewGameManager::KeyReward(choice.SelectedDifficulty, choice.SelectedGameMode));
}

void NewGameConfirm::ClickStart() {
    // The first click finds Sure false, sets it and only shows the question; the second finds it
    // true and goes on to start.
    if (!std::exchange(Sure, true)) {
        SureText->set_active(true);
        return new_game().PlayRandomButtonSound();
    }
    ThisPage->ClosePage();
    new_game().PlayApplySound();
    new_game().StartNewGamePlus();
}

void NewGameConfirm::ClickReSelect() {
    new_game().PlayRandomButtonSound();
    hand_over(*ThisPage, *FirstPage, *this);
}

void NewGameConfirm::ClickMenu() {
    ThisPage->ClosePage();
    new_game().BackToMainMenu();
    new_game().PlayWarningSound();
}
