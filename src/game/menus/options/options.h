#pragma once

#include "engine/render/picture.h"
#include "game/prelude.h"

class Pages;

/// The options page. A switch is saved as it is pressed, a level when its slider is let go.
class Options : public Component {
public:
    Ref<Pages> Option;
    Color OnColor, OffColor;

    Ref<Slider> MusicSlider, SoundSlider, OpacitySlider;
    /// The sound level as a drag of its slider began.
    float Volume = 0;

    List<Ref<Image>> LeftHandImages, SixPadImages;
    List<Ref<Text>> LeftHandText, SixPadText;
    Ref<Text> TimeAttackPossibleText;

    Ref<Text> FullScreenText, LetterBoxText, ResolutionText;
    Ref<Image> FullScreenImage;
    Picture FullScreenIcon, WindowedIcon;
    Ref<Object> MinLetterBox, MaxLetterBox;
    Ref<Text> FPS, VSyncText, VSyncRecommanded;
    Ref<Image> VSyncImage;

    Ref<Object> BeforeSelectLanguage, AfterSelectLanguage;
    bool GameRestarted = false;

    /// Kept by the page's layout, read by nothing: the music and sound switches are sliders now.
    Maybe<Object> OptionMenuSelector, Thai;
    List<Ref<Image>> MusicImages, SoundImages;

    void SlideMusic(float Value);
    void SlideSound(float Value);
    void SlideOpacity(float Value);
    void SaveOptionData();
    void SoundSliderBeginDrag();
    /// Lets the player hear the new level.
    void SoundSliderEndDrag();
    void SoundSliderMove() {}

    void ClickFPS();
    void ClickVSync();
    /// The music and sound are set by their sliders alone.
    void ClickMusic() {}
    void ClickSound() {}
    void ClickLeftHandMode();
    void ClickSixPadMode();
    void ClickGameSpeedChange();
    void ClickFullScreenChange();
    void ClickAspectRatioChange();
    void AfterLanguageChange();

    void GameQuit() { start(ExitGame()); }
    void ClickRestartGameButton();

private:
    void on_create() override { ApplyGraphics(); }
    void on_frame() override;

    void ApplyGraphics();
    void ShowDisplaySettings();
    void Accept();
    Routine ExitGame();
    Routine RestartGame();
};
