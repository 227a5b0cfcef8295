/*
 * Lets the player page through places, pick a challenge and go on to the party editor. on_create
 * works out how many places can be paged to, and SetGameModes redraws the lobby for the current
 * one. SelectGame stores the area and number, and ClickPlay reads that number back, so a challenge
 * has to be selected first.
 */
#include "game/menus/lobby/extra_modes.h"

#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/menus/lobby/destination.h"
#include "game/menus/main_menu_manager.h"

DESCRIBE_DERIVED(ExtraModes, PartyLobby, PageNumber, PageMax, Title, PageChangeButton, PiratesBossButton,
                 PirateKingBossButton, TreasureRoomButton, Areas, Medals, ClickChangePage, SelectGame, ClickPlay)

void ExtraModes::on_create() {
    const GameData& progress = GameManager::instance->gameData;
    const bool story = progress.GameMode != 1;
    const bool has_treasure =
        progress.jewelTearNecklace != 0 || progress.demonRaceMedal != 0 || progress.seaKingsBoots != 0;
    // With GameMode 1 there is no story to follow, so all areas can be paged to whatever has been
    // cleared.
    PageMax = story ? PlacesReached(progress) : Areas.size();
    // One of the three treasures is enough in the story; once newGameCount is above 0 the button
    // shows in either mode.
    TreasureRoomButton->set_active((story && has_treasure) || progress.newGameCount != 0);
    TutorialButton->set_active(progress.newGameCount == 0);
    SetGameModes();
}

void ExtraModes::SetGameModes() {
    const GameData& progress = GameManager::instance->gameData;
    PageChangeButton->set_active(PageMax > 1);
    // PageNumber has to be a valid place by now, as it picks both the name here and the entry of
    // Areas below.
    Title->text = PlaceName(PageNumber);
    const bool king_is_in = progress.clearChallenge0 && progress.clearChallenge2 && progress.clearChallenge3;
    PirateKingBossButton->set_active(king_is_in);
    PiratesBossButton->set_active(!king_is_in);
    for (int challenge = 0; challenge < Medals.size(); ++challenge)
        Medals[challenge]->set_active(ChallengeCleared(progress, challenge));
    set_all_active(Areas, false);
    Areas[PageNumber]->set_active(true);
}

void ExtraModes::ClickChangePage(int changeValue) {
    PageNumber += changeValue;
    // Wraps within the open places only: with PageMax 2, 1 + 1 becomes 0 and 0 - 1 becomes 1.
    if (PageNumber < 0) PageNumber = PageMax - 1;
    if (PageNumber >= PageMax) PageNumber = 0;
    SetGameModes();
    MainMenuManager::instance->PlayRandomButtonSound();
}

void ExtraModes::SelectGame(int Number) {
    GameManager::instance->currentArea = Area::Extra;
    GameManager::instance->selectedLevelNumber = Number;
    // Number 4 looks up ExtraMode/Challenge4Info, so each selectable challenge needs a text under
    // that pattern.
    OpenInfo(menu_page::challenge_info, fmt::format("ExtraMode/Challenge{}Info", Number), Number);
}

void ExtraModes::ClickPlay() {
    // Nobody fights the boss that has their own face.
    switch (GameManager::instance->selectedLevelNumber) {
    case 4: return OpenEditor({characterClass::Magician, characterClass::Healer});
    case 5: return OpenEditor({characterClass::Guardian, characterClass::Summoner});
    default: return OpenEditor({});
    }
}
