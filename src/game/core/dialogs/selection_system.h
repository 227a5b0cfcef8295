#pragma once

#include "game/core/dialogs/dialog_box.h"
#include "game/prelude.h"

/// A choice among any number of buttons, made once.
class SelectionSystem : public DialogBox {
public:
    List<Event> Events; ///< one for each choice
    int Answer = 0;

    void ClickSelection(int i) { start(EndQuestion(i)); }

private:
    void on_start() override { start(ShowQuestion()); }
    Routine ShowQuestion();
    Routine EndQuestion(int choice);
};
