/*
 * Switches the achievements page between its notice and the open list, and marks rows as unlocked
 * or locked. The page reads the list's state on each frame, so the clicks only open or close the
 * list and redraw nothing themselves.
 */
#include "game/menus/options/achievement_ui.h"

#include "engine/platform/achievements.h"
#include "engine/ui/text.h"
#include "game/core/services/achievement_manager.h"
#include "game/menus/main_menu_manager.h"

DESCRIBE(AchievementUI, Info, Listing, ClickShowButton, ClickCloseButton)
DESCRIBE(AchievementRow, AchievementId, Unlocked, Locked)

void AchievementUI::on_frame() {
    const bool signed_in = AchievementManager::instance->isAutenticated;
    Info->text = text::get(signed_in ? "Options/AchievementsInfo" : "Options/AchievementsErrorAndroid");
    Info->set_active(!achievements::list_shown());
    Listing->set_active(achievements::list_shown());
}

void AchievementUI::ClickShowButton() {
    AchievementManager& services = *AchievementManager::instance;
    services.Autenticate();
    services.UpdateAcievements();
    services.ShowAchievements();
    MainMenuManager::instance->PlayRandomButtonSound();
}

void AchievementUI::ClickCloseButton() {
    achievements::close_list();
    MainMenuManager::instance->PlayRandomButtonSound();
}

// Read once per enabling: an achievement earned while the row is visible shows only after the row
// is enabled again.
void AchievementRow::on_enable() {
    const bool unlocked = achievements::unlocked(AchievementId);
    Unlocked->set_active(unlocked);
    Locked->set_active(!unlocked);
}
