#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

/// A teaser that goes one card further at each press of the space key.
class QuennTest : public Component {
public:
    Ref<AudioSource> Source;
    Ref<Text> Texter;
    Sound QuennClip, FinalBoss;
    Ref<Camera> CameraToChange;
    Color BackGround;
    int Number = 0;

private:
    void on_frame() override;
    Routine NextCard();
};

/// Flickers some texts on at a press of the space key.
class Spoiler : public Component {
public:
    Ref<AudioSource> Source;
    Sound QuennClip;
    List<Ref<Object>> Texts;

private:
    void on_frame() override;
    Routine Reveal();
};
