#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// Opens the title: with the synopsis on the very first start, then with the wait for any key.
class IntroManager : public Component {
public:
    /// The press-any-key prompt.
    Ref<Text> GiveMeInput;
    List<Ref<Object>> Buttons;
    Ref<Selectable> Play;
    Maybe<Object> Options, Extras;
    Ref<Object> GamePadCursor;
    bool getInput = false;

    Ref<Object> BubbleEffect;
    Sound Ambient;
    /// The pages of the synopsis, and the one in use.
    List<std::string> Texts;
    int Number = 0;
    Ref<Text> SynposisText;
    Ref<Image> SynopsisTriangle;

    void ShowSynopsis() { start(SynopsisShowing()); }
    void ShowIntro() { start(WaitForIntroInput()); }

private:
    void on_frame() override;

    Routine SynopsisShowing();
    void WriteSynopsis();
    Routine ShowSynopsisPage();
    Routine WaitForIntroInput();
    Routine GlowText();
    Routine StarGame();
    void FlipPrompt();
};
