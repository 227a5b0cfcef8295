/*
 * Fades a question in, unlocks its buttons after the delay, and on a click fades out, fires the
 * matching event and switches the object off.
 */
#include "game/core/dialogs/question_system.h"

DESCRIBE_DERIVED(QuestionSystem, DialogBox, YesEvent, NoEvent, enableDelay, Answer, ClickYes, ClickNo)

Routine QuestionSystem::ShowQuestion() {
    FadeTo(1);
    co_await seconds(fadeTime + enableDelay);
    // Coming on again, a button can claim the focus.
    set_all_active(Buttons, false);
    SetButtonsUsable(true);
    set_all_active(Buttons, true);
}

Routine QuestionSystem::EndQuestion(bool yes) {
    Answer = yes;
    FadeTo(0);
    co_await seconds(fadeTime);
    Answer ? YesEvent() : NoEvent();
    set_active(false);
}
