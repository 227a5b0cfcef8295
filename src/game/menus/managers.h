#pragma once

// The managers of the main menu's scene: the menu itself, which every shop plays its sounds, shakes and page changes
// through, the extras' and the new game's.

#include "game/core/managers.h"
#include "game/menus/extras/extra_menu_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/new_game/new_game_manager.h"

inline MainMenuManager& main_menu() {
    return *MainMenuManager::instance;
}
inline ExtraMenuManager& extra_menu() {
    return *ExtraMenuManager::instance;
}
inline NewGameManager& new_game() {
    return *NewGameManager::instance;
}
