/*
 * Labels the button of one area from the saved progress and, on a click, enters that area. IsOpen
 * is asked both when the button is dressed and again on each click. An accepted click writes the
 * area and a cleared level into the GameManager before it changes the page.
 */
#include "game/menus/lobby/mode_select_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/navigation/selected_button_changer.h"
#include "game/menus/lobby/destination.h"
#include "game/menus/main_menu_manager.h"

DESCRIBE(ModeSelectButton, Area, Changer, Click)

namespace {
/// Top-level profiles that open the extra area.
constexpr int heroes_needed = 3;
constexpr int name_label = 0, locked_label = 1;
} // namespace

void ModeSelectButton::on_create() {
    if (Area == ::Area::Classic) ShowLabel(name_label, text::get("Place/ClassicKelmo"));
    if (Area == ::Area::Extra) LabelExtraArea();
    if (Area == ::Area::Final) {
        ShowLabel(name_label, text::get("Place/EndOfTheKelmo"));
        set_active(IsOpen());
    }
}

void ModeSelectButton::LabelExtraArea() {
    const GameData& progress = GameManager::instance->gameData;
    if (progress.GameMode == 1) {
        ShowLabel(name_label, text::get("Place/KelmoWorld"));
    } else if (progress.newGameCount != 0 && progress.newGameClassicLevel < CharacterData::top_level) {
        set_active(false);
    } else if (IsOpen()) {
        // Until the first three challenges are all cleared the name is that of place 0; after
        // that, four places reached name place 3.
        const bool left_surface = progress.clearChallenge1 && progress.clearChallenge2 && progress.clearChallenge3;
        ShowLabel(name_label, PlaceName(left_surface ? PlacesReached(progress) - 1 : 0));
    } else {
        ShowLabel(locked_label, fmt::format("{} ({}/{})", text::get("MainMenu/HeroCount", {{"Count", heroes_needed}}),
                                            progress.maxLevelProfileCountData, heroes_needed));
        // The button is only dimmed, not deactivated, so a click can still be answered with the
        // warning sound.
        get<Image>()->color.a = 0.5f;
    }
}

void ModeSelectButton::ShowLabel(int child, std::string words) {
    Object& label = *children().at(child);
    label.set_active(true);
    label.get<Text>()->text = std::move(words);
}

bool ModeSelectButton::IsOpen() const {
    const GameData& progress = GameManager::instance->gameData;
    if (progress.GameMode == 1 || Area == ::Area::Classic) return true;
    if (Area == ::Area::Final) return FinalAreaReached(progress);
    return progress.maxLevelProfileCountData >= heroes_needed || progress.newGameCount != 0;
}

void ModeSelectButton::Click() {
    MainMenuManager& menu = *MainMenuManager::instance;
    if (!IsOpen()) return menu.PlayWarningSound();

    GameManager& game = *GameManager::instance;
    game.currentArea = Area;
    // No level is chosen until a lobby sets one.
    game.selectedLevelNumber = -1;
    if (Area == ::Area::Classic) {
        game.selectedCharacterA = 0;
        menu.ClickClassicModeButton();
    } else {
        // -1 stands for an empty party slot, as in the party editor.
        game.selectedCharacterA = game.selectedCharacterB = -1;
        menu.ChangePageNumber(menu_page::lobby);
    }
    if (Changer) Changer->ChangeSelected();
}
