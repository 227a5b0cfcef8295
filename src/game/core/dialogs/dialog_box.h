#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

/// What the dialogs share: pictures and words that fade as one, and buttons that only work in between.
class DialogBox : public Component {
public:
    List<Ref<Button>> Buttons;
    List<Ref<Image>> Images;
    List<Ref<Text>> Texts;
    float fadeTime = 0.5f;

protected:
    void SetButtonsUsable(bool usable);
    /// Locks the buttons, and starts the fade.
    void FadeTo(float alpha);
};
