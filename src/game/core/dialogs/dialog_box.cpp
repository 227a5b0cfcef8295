/*
 * Fades a dialog's images and texts together over one shared time, with its buttons locked from
 * the start.
 */
#include "game/core/dialogs/dialog_box.h"

DESCRIBE(DialogBox, Buttons, Images, Texts, fadeTime)

void DialogBox::SetButtonsUsable(bool usable) {
    for (const Ref<Button>& button : Buttons) button->interactable = usable;
}

// The buttons stay locked after the fade until the caller unlocks them.
void DialogBox::FadeTo(float alpha) {
    SetButtonsUsable(false);
    tween::fade(Images, alpha, fadeTime);
    tween::fade(Texts, alpha, fadeTime);
}
