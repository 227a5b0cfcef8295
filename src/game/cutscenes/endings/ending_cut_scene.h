#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Glitch;
}

/// The true ending, in the heart of the world: the farewell is told over its music while the dream comes apart like a
/// bad video signal, and then the credits.
class EndingCutScene : public Component {
public:
    Ref<Camera> Cam;
    Ref<Image> Cover;
    Ref<Text> titleText;
    Sound EndingMusic;
    List<std::string> EndingDialogueLine;
    Ref<Text> DialogueText;
    Ref<Image> DialogueTriangle;
    /// Copies of the line that trail it once the picture is breaking up.
    List<Ref<Text>> AfterImageTexts;
    Ref<Glitch> CamEffect;
    /// What the glitch heads for: 0 tears the picture apart, higher values calm it and bring snow.
    float CamEffectMultiplier = 1;
    /// How quickly the glitch follows.
    float CamChangeSpeed = 1;
    Sound GlitchSound;

    /// The lines that the farewell's cues count on, 0 to 24.
    static constexpr int story_lines = 25;
    /// The music marks that lines 13 and 19 wait for.
    static constexpr float first_mark = 75, second_mark = 100;

private:
    void on_create() override;
    void on_start() override { start(ShowEnding()); }
    void on_frame() override;
    Routine ShowEnding();
    /// What line `number` does as it comes on, and how long it stays before the marker.
    Routine Cue(int number);
};
