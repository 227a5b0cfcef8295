#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// Changes the music whenever it comes on. Without a piece, the music ends.
class MuisicChangeEvent : public Component {
public:
    Sound musicToChange;
    float startTime = 0;

private:
    void on_enable() override;
};

/// Plays the normal list and then the slow one, both at the normal pitch. The fast list is never played.
class PlaySoundEvent : public Component {
public:
    bool StartPlay = false;
    List<Sound> SoundsToPlayNormal, SoundsToPlaySlow, SoundsToPlayFast;

    void PlaySound();

private:
    void on_start() override;
};

class VibrationEvent : public Component {
public:
    bool StartVibrate = false;
    float Strength = 0, Time = 0;

    void Vibrate();

private:
    void on_start() override;
};
