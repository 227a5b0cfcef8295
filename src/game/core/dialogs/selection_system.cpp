/*
 * Fades a choice in, unlocks it, and on a click fades out, fires the chosen event and destroys
 * itself.
 */
#include "game/core/dialogs/selection_system.h"

DESCRIBE_DERIVED(SelectionSystem, DialogBox, Events, Answer, ClickSelection)

Routine SelectionSystem::ShowQuestion() {
    FadeTo(1);
    co_await seconds(fadeTime);
    SetButtonsUsable(true);
}

Routine SelectionSystem::EndQuestion(int choice) {
    Answer = choice;
    FadeTo(0);
    co_await seconds(fadeTime);
    // The choice is used as an index unchecked, so it must lie within Events.
    Events[Answer]();
    destroy();
}
