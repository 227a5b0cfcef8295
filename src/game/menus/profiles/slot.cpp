/*
 * Shows the profile that belongs to one card of the selector, and turns a click on it into the
 * next menu page. The card holds no profile of its own: it works out its slot from the selector's
 * shared page number each time.
 */
#include "game/menus/profiles/slot.h"

#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/navigation/selected_button_changer.h"
#include "game/core/portraits/dynamic_profile_image.h"
#include "game/core/records/profiles.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/profiles/character_creator.h"

DESCRIBE(Slot, slotNumber, Creator, profileImage, Created, Empty, Info, Click)

int Slot::Index() const {
    // The third card, number 2, on page 1 stands for slot 2 + 1 * 3 = 5.
    return slotNumber + CharacterCreator::PageNumber * CharacterCreator::slots_per_page;
}

void Slot::on_frame() {
    const CharacterData* profile = ProfileIn(Index());
    profileImage->profileNumber = Index();
    Created->set_active(profile != nullptr);
    Empty->set_active(profile == nullptr);
    if (profile) Info->text = HasTopLevelProfile(Index()) ? "= LV MAX =" : fmt::format(" LV {}", profile->Level);
}

void Slot::Click() {
    MainMenuManager& menu = *MainMenuManager::instance;
    const bool filled = ProfileIn(Index()) != nullptr;
    Creator->OpenCreatorPages();
    // Set before the branches, since creating and deleting a profile both work on this slot.
    GameManager::instance->selectedCharacterA = Index();

    if (Creator->deleteMode) {
        // Delete mode stays on after a click on an empty card, so the player can pick another.
        if (!filled) return menu.PlayWarningSound();
        Creator->CancelDeleteMode();
        return menu.ChangePageNumber(menu_page::delete_profile);
    }
    Creator->SetTitleText();
    if (filled) {
        GameManager::instance->currentArea = Area::Classic;
        menu.ChangePageNumber(menu_page::lobby);
        Creator->ClassicButtonChanger->ChangeSelected();
    } else {
        // Refreshes the classes on offer before the picker opens, and the 1 makes it ask for a
        // choice.
        Creator->Init(1);
        menu.ChangePageNumber(menu_page::class_picker);
    }
}
