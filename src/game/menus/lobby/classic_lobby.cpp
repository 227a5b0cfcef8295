/*
 * Decides what the classic lobby shows and which levels can start. Until the tutorial is finished
 * only its button appears, afterwards the level tiles. Tiles and shop buttons are worked out again
 * each frame from the profile in selectedCharacterA, so they follow a change of character. Both
 * the tutorial and the tiles start through start_level, which stores the number before calling
 * GameStart.
 */
#include "game/menus/lobby/classic_lobby.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/records/profiles.h"
#include "game/menus/main_menu_manager.h"

DESCRIBE(ClassicLobby, ClassicKelmoTitle, HowToPlayButton, HowToPlay, ClassicLevels, Upgrade, Inventory, ClickHowToPlay)
DESCRIBE(ClassicLevel, levelIndex, StartLevel)

namespace {

void start_level(int level) {
    GameManager::instance->selectedLevelNumber = level;
    MainMenuManager::instance->GameStart();
}

} // namespace

void ClassicLobby::on_create() {
    const GameManager& game = *GameManager::instance;
    tween::scale(HowToPlayButton, 7, 0.5f).loops(Tween::forever, Loop::BackAndForth);
    HowToPlay->set_active(!game.optionData.tutorialEnd);
    ClassicLevels->set_active(game.optionData.tutorialEnd);
    ClassicKelmoTitle->text = text::get(game.gameData.maxLevelProfileCountData > 0 ? "Place/ClassicKelmo" : "App_Name");
}

void ClassicLobby::on_frame() {
    const GameManager& game = *GameManager::instance;
    const CharacterData* profile = ProfileIn(game.selectedCharacterA);
    // Without a profile, the two buttons keep whatever state they had.
    if (!profile) return;
    // A later cycle opens both shops at any level; in the first, Upgrade needs level 2 and
    // Inventory level 4.
    const bool later_cycle = game.gameData.newGameCount != 0;
    Upgrade->set_active(later_cycle || profile->Level >= 2);
    Inventory->set_active(later_cycle || profile->Level >= 4);
}

void ClassicLobby::ClickHowToPlay() {
    start_level(0);
}

void ClassicLevel::on_create() {
    Window = get<Image>();
    Icon = children().at(0)->get<Image>();
}

void ClassicLevel::on_frame() {
    Window->color.a = CanEnter() ? 1 : 0.45f;
    Icon->color = Window->color;
}

// In the first cycle the profile's level decides: tile 5 opens at level 5. Later cycles ignore the
// profile and compare with newGameClassicLevel instead.
bool ClassicLevel::CanEnter() const {
    const GameManager& game = *GameManager::instance;
    if (game.gameData.newGameCount != 0) return game.gameData.newGameClassicLevel >= levelIndex;
    const CharacterData* profile = ProfileIn(game.selectedCharacterA);
    return profile && profile->Level >= levelIndex;
}

void ClassicLevel::StartLevel() {
    // A dimmed tile still takes clicks, so the rule is applied again here.
    if (!CanEnter()) return MainMenuManager::instance->PlayWarningSound();
    start_level(levelIndex);
}
