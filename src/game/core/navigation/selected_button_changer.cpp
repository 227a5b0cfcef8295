/*
 * Moves the focus to one chosen control, on a direct call or from the enable and disable hooks
 * when their flags allow it.
 */
#include "game/core/navigation/selected_button_changer.h"

#include "engine/ui/focus.h"

DESCRIBE(SelectedButtonChanger, ChangeOnEnable, ChangeOnDisable, FirstSelected, ChangeSelected)

void SelectedButtonChanger::ChangeSelected() {
    focus::set(FirstSelected);
}

void SelectedButtonChanger::on_enable() {
    if (ChangeOnEnable) ChangeSelected();
}

void SelectedButtonChanger::on_disable() {
    if (ChangeOnDisable) ChangeSelected();
}
