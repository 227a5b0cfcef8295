#pragma once

#include "game/core/dialogs/dialog_box.h"
#include "game/prelude.h"

/// A yes or no question. It asks whenever it is switched on, and switches itself off after the answer.
class QuestionSystem : public DialogBox {
public:
    Event YesEvent, NoEvent;
    float enableDelay = 0;
    bool Answer = false;

    void ClickYes() { start(EndQuestion(true)); }
    void ClickNo() { start(EndQuestion(false)); }

private:
    void on_enable() override { start(ShowQuestion()); }
    Routine ShowQuestion();
    Routine EndQuestion(bool yes);
};
