#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class Pages;
class SelectedButtonChanger;

/// Lowers the difficulty of the running cycle by one step, after asking twice.
class DifficultyDecrease : public Component {
public:
    Ref<Text> Info;
    Ref<Pages> ShopPage;
    /// The yes and no buttons, and the lone back button.
    Ref<Object> Buttons, ButtonsBack;
    Ref<SelectedButtonChanger> Changer;
    Sound PrevClip;
    float PrevMusicPoint = 0;
    Ref<Text> SureText;
    bool Sure = false;

    void SetDifficulty();
    void ClickYes();

private:
    void on_enable() override { SetDifficulty(); }
    Routine ChangeDifficulty();

    bool changing_ = false;
};
