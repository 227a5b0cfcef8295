/*
 * Switches the panel's buttons and its binding flag together, restarts the panel by toggling it,
 * and animates a row's waiting dots.
 */
#include "game/core/navigation/key_binder.h"

DESCRIBE(KeyBinder, CanBindNow, CanApply, Actions, ControlOption, ApplyImage, ApplyText, KeyButtons, Assigned,
         Assigning, Error, Grid, Buttons, SetBindButtonsState, ResetActive, ClickApply, ClickDefault, SetAllButtonInfos)
DESCRIBE(KeyBindButton, Binder, ActionNameText, KeyCodeText, isGamePad, SetInfo, SelectButton, TextBlinking)

void KeyBinder::SetBindButtonsState(bool State) {
    for (const Ref<Button>& button : Buttons) button->interactable = State;
    CanBindNow = State;
}

void KeyBinder::ResetActive() {
    set_active(false);
    set_active(true);
}

Routine KeyBindButton::TextBlinking() {
    // The count runs 0, 1, 2 and back to 0, so the text steps through empty, "." and ".."; the
    // loop has no end of its own.
    for (std::size_t dots = 0;; dots = (dots + 1) % 3) {
        KeyCodeText->text.assign(dots, '.');
        co_await seconds(0.1f);
    }
}
