/*
 * Watches the focus each frame and copies an allowed control into the page set and the panel. When
 * the focus is empty or elsewhere, both keep the last allowed control.
 */
#include "game/menus/widgets/first_selected_button_changer.h"

#include "engine/ui/focus.h"

DESCRIBE(FirstSelectedButtonChanger, allowedSelectables, pages, selectedButtonChanger)

void FirstSelectedButtonChanger::on_start() {
    if (pages) allowedSelectables.insert(allowedSelectables.end(), pages->buttons.begin(), pages->buttons.end());
}

void FirstSelectedButtonChanger::on_frame() {
    const Ref<Selectable> focused = focus::current();
    if (!focused || !allowedSelectables.contains(focused)) return;
    if (pages) pages->FirstSelected = focused;
    if (selectedButtonChanger) selectedButtonChanger->FirstSelected = focused;
}
