#include "game/menus/main_menu_manager.h"

DESCRIBE(MainMenuManager, MainMenuTarget, TitleScreenNumber)
