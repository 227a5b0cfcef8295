/*
 * Moves a party lobby between its level pages, their advice and the party editor, hiding one view
 * as it shows another.
 */
#include "game/menus/lobby/party_lobby.h"

#include "engine/ui/text.h"
#include "game/menus/lobby/party_editor.h"
#include "game/menus/main_menu_manager.h"

DESCRIBE(PartyLobby, BossInfoText, BossInfoImages, TutorialButton, TutorialText, Editor, ClickTutorial,
         ClickTutorialBack)

void PartyLobby::OpenInfo(int page, const std::string& term, int picture) {
    BossInfoText->set_active(false);
    BossInfoText->text = text::get(term);
    BossInfoText->set_active(true);
    // Clearing all pictures first leaves only that of the chosen level.
    set_all_active(BossInfoImages, false);
    BossInfoImages[picture]->set_active(true);
    MainMenuManager::instance->ChangePageNumber(page);
}

void PartyLobby::OpenEditor(const List<characterClass>& banned) {
    BossInfoText->set_active(false);
    // SetParty looks up the remembered party, so the area and level must be set before this.
    Editor->SetParty(2, banned);
    Editor->set_active(true);
}

void PartyLobby::ShowAdvice(bool on) {
    TutorialText->set_active(on);
    BossInfoText->set_active(!on);
    MainMenuManager::instance->PlayRandomButtonSound();
}
