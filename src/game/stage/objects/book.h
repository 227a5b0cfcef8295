#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// A story book that holds the member while its pages are read. Its title is only given away near the end.
class Book : public Component {
public:
    Ref<Object> BookGoal, BookUI, ContinueButton;
    Ref<Image> Cover;
    Ref<Text> Title, Texts;
    List<Sound> clickSounds;
    int Page = 0;
    List<std::string> Dialogues;

    void ShowBook();
    void ClickNextPage();
    void Endbook();

private:
    Routine ShowBooking();
    void ShowWriting(bool on);
};
