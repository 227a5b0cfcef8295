/*
 * Runs the extras scene from entry to exit. on_create clears the area, level and character choices
 * and publishes the controller that the other extras components call for their sounds; on_start
 * then shows the page and hands over to a timed routine. Leaving runs once, through a fade, back
 * to the main menu scene with the title as its target.
 */
#include "game/menus/extras/extra_menu_manager.h"

#include "engine/ui/focus.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/pages.h"

DESCRIBE_DERIVED(ExtraMenuManager, PagedMenu, instance, Music, ClickReturnToGame)

namespace {

/// Where the extras piece reaches its chorus.
constexpr float chorus = 29.5f;

} // namespace

void ExtraMenuManager::on_create() {
    GameManager& game = *GameManager::instance;
    game.currentArea = Area::None;
    game.selectedLevelNumber = game.selectedCharacterA = game.selectedCharacterB = -1;
    MainMenuManager::MainMenuTarget = MainMenuPages::TitleMenu;
    instance = this;
}

void ExtraMenuManager::on_start() {
    Uncover(2, Ease::InSine);
    CloseAllPages();
    DropOntoPage();
    CurrentPage().OpenPage();
    start(ChangePage());
    SoundManager::instance->ChangeMusicCertainTime(Music, chorus);
}

Routine ExtraMenuManager::ChangePage() {
    focus::set(nullptr);
    CurrentPage().ClosePage();
    co_await seconds(2.5f);
    CurrentPage().EnablePage();
    // Without it, a pad or keyboard would have nothing to move from.
    CurrentPage().ChangeSelected();
    GamePadCursor->set_active(true);
}

void ExtraMenuManager::ClickReturnToGame() {
    // leaving_ is never reset, so a second press during the two-second exit cannot start another
    // GoToMain.
    if (std::exchange(leaving_, true)) return;
    CurrentPage().ClosePage();
    start(GoToMain());
}

Routine ExtraMenuManager::GoToMain() {
    SoundManager& sound = *SoundManager::instance;
    sound.ChangeMusic(Sound());
    sound.PlaySound(rewardSound);
    sound.PlaySoundSlow(rewardSound);
    FadeCoverIn(1);
    co_await seconds(2);
    GameManager::instance->ChangeSceneTo(MainMenuManager::scene);
}
