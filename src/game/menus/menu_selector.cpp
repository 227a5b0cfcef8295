/*
 * Shows the one menu picked by index, which must lie within Menus, and turns the PagedMenu
 * components it finds to ChangePageNumber.
 */
#include "game/menus/menu_selector.h"

#include "game/menus/paged_menu.h"

DESCRIBE(MenuSelector, ChangePageNumber, Menus, latestSelectecButtonNumber, ClickButton)

void MenuSelector::ClickButton(int buttonNumber) {
    latestSelectecButtonNumber = buttonNumber;
    set_all_active(Menus, false);
    Menus[buttonNumber]->set_active(true);
    for (const Ref<PagedMenu>& menu : find_all<PagedMenu>()) menu->ChangePageNumber(ChangePageNumber);
}
