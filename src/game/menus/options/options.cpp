/*
 * Connects the options page to the game's settings and to the screen. The clicks on settings
 * change a value, store it, play a sound and redraw the page through ApplyGraphics. The slides
 * change only the value in memory and leave storing to SaveOptionData. The aspect ratio stands
 * apart: it lives in CameraLetterBox and is stored under its own key. Quitting and restarting are
 * coroutines that cover the screen first.
 */
#include "game/menus/options/options.h"

#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/camera/camera_letter_box.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/pages.h"

DESCRIBE(Options, Option, OnColor, OffColor, MusicSlider, SoundSlider, OpacitySlider, LeftHandImages, SixPadImages,
         LeftHandText, SixPadText, TimeAttackPossibleText, FullScreenText, LetterBoxText, ResolutionText,
         FullScreenImage, FullScreenIcon, WindowedIcon, MinLetterBox, MaxLetterBox, FPS, VSyncText, VSyncRecommanded,
         VSyncImage, BeforeSelectLanguage, AfterSelectLanguage, GameRestarted, OptionMenuSelector, Thai, MusicImages,
         SoundImages, SlideMusic, SlideSound, SlideOpacity, SaveOptionData, SoundSliderBeginDrag, SoundSliderEndDrag,
         SoundSliderMove, ClickFPS, ClickVSync, ClickMusic, ClickSound, ClickLeftHandMode, ClickSixPadMode,
         ClickGameSpeedChange, ClickFullScreenChange, ClickAspectRatioChange, AfterLanguageChange, GameQuit,
         ClickRestartGameButton)

namespace {

OptionData& settings() {
    return GameManager::instance->optionData;
}

bool wide_window() {
    return CameraLetterBox::LetterBoxSize == 1;
}

// VSync is tested first because it overrides the chosen rate: with VSyncCount at 1 the name is the
// "Fixed" term even if the rate is 120. A rate of 0 stands for no limit.
std::string frame_rate_name() {
    if (settings().VSyncCount == 1) return text::get("Options/Fixed");
    if (settings().targetFrameRate == 0) return text::get("Options/Unlimited");
    return std::to_string(settings().targetFrameRate);
}

} // namespace

void Options::on_frame() {
    // Rebuilt on each frame, so the text follows a change of size wherever it comes from.
    ResolutionText->text =
        fmt::format("{} {} : {}", text::get("Options/CurrentResolution"), screen::size().x, screen::size().y);
}

void Options::ApplyGraphics() {
    // Generic so that the lists of images and of texts can share it.
    const auto light = [this](const auto& graphics, bool on) {
        for (const auto& graphic : graphics) graphic->color = on ? OnColor : OffColor;
    };
    light(LeftHandImages, settings().leftHanded);
    light(LeftHandText, settings().leftHanded);
    light(SixPadImages, settings().diagonalPad);
    light(SixPadText, settings().diagonalPad);
    TimeAttackPossibleText->set_active(settings().gameSpeed != 0);
    MusicSlider->value = settings().MusicVolume;
    SoundSlider->value = settings().SoundVolume;
    OpacitySlider->value = settings().buttonOpacity;
    ShowDisplaySettings();
}

void Options::ShowDisplaySettings() {
    FullScreenText->text = text::get(settings().fullScreen ? "Options/FullScreen" : "Options/Windowed");
    FullScreenImage->image = settings().fullScreen ? FullScreenIcon : WindowedIcon;
    LetterBoxText->text = text::get("Options/AspectRatio") + (wide_window() ? " 21 : 9" : " 16 : 9");
    MinLetterBox->set_active(!wide_window());
    MaxLetterBox->set_active(wide_window());
    FPS->text = "FPS : " + frame_rate_name();
    VSyncImage->color = VSyncText->color = settings().VSyncCount == 1 ? OnColor : OffColor;
    VSyncRecommanded->set_active(settings().VSyncCount == 0);
}

void Options::SlideMusic(float Value) {
    settings().MusicVolume = Value;
    // Makes the music follow the slider while it is still moving.
    SoundManager::instance->ChangeMusicVolumeInstantly();
}

void Options::SlideSound(float Value) {
    settings().SoundVolume = Value;
}

void Options::SlideOpacity(float Value) {
    settings().buttonOpacity = Value;
}

void Options::SaveOptionData() {
    GameManager::instance->SaveOptionData();
}

void Options::SoundSliderBeginDrag() {
    // Kept so that the end of the drag can tell whether the slider moved. Only then does a sound
    // play, which lets the player hear the new setting.
    Volume = SoundSlider->value;
}

void Options::SoundSliderEndDrag() {
    if (SoundSlider->value != Volume) MainMenuManager::instance->PlayApplySound();
}

// The common end of the changes that answer with the apply sound; the new value must already be in
// the settings, since this stores and redraws them.
void Options::Accept() {
    SaveOptionData();
    MainMenuManager::instance->PlayApplySound();
    ApplyGraphics();
}

void Options::ClickFPS() {
    // With VSync on the rate is not the player's to choose, so the click only warns and changes
    // nothing.
    if (settings().VSyncCount != 0) return MainMenuManager::instance->PlayWarningSound();
    int& rate = settings().targetFrameRate;
    // Steps through 0, 60, 120, 240 and back to 0; a stored value outside this list also goes to
    // 0.
    rate = rate == 0 ? 60 : rate == 60 ? 120 : rate == 120 ? 240 : 0;
    // The cap sits one above the rate shown, so 60 sets 61, while 0 is passed on unchanged.
    screen::set_frame_cap(rate == 0 ? 0 : rate + 1);
    Accept();
}

void Options::ClickVSync() {
    // VSyncCount flips between 0 and 1; any other stored value is non-zero and so becomes 0.
    const bool on = settings().VSyncCount == 0;
    settings().VSyncCount = int(on);
    screen::set_vsync(on);
    if (on) screen::set_frame_cap(60);
    Accept();
}

void Options::ClickLeftHandMode() {
    settings().leftHanded = !settings().leftHanded;
    Accept();
}

void Options::ClickSixPadMode() {
    settings().diagonalPad = !settings().diagonalPad;
    Accept();
}

void Options::ClickGameSpeedChange() {
    // Cycles 0, 1, 2 and back to 0; the redraw shows TimeAttackPossibleText for 1 and 2.
    settings().gameSpeed = (settings().gameSpeed + 1) % 3;
    SaveOptionData();
    MainMenuManager::instance->PlayRandomButtonSound();
    ApplyGraphics();
}

void Options::ClickFullScreenChange() {
    MainMenuManager::instance->PlayRandomButtonSound();
    settings().fullScreen = !settings().fullScreen;
    // Only a window needs a size, and it follows the aspect ratio: 1050 by 450 is 21 : 9, 800 by
    // 450 is 16 : 9.
    if (settings().fullScreen)
        screen::set_full_screen(true);
    else
        screen::set_windowed({wide_window() ? 1050 : 800, 450});
    SaveOptionData();
    ApplyGraphics();
}

void Options::ClickAspectRatioChange() {
    // LetterBoxSize is 1 for 21 : 9 and 0 for 16 : 9, so negating the current state gives the new
    // value.
    CameraLetterBox::LetterBoxSize = int(!wide_window());
    store::set_int("LetterBoxSize", CameraLetterBox::LetterBoxSize);
    MainMenuManager::instance->PlayRandomButtonSound();
    ApplyGraphics();
}

void Options::AfterLanguageChange() {
    MainMenuManager::instance->PlayRandomButtonSound();
    BeforeSelectLanguage->set_active(false);
    AfterSelectLanguage->set_active(true);
}

Routine Options::ExitGame() {
    Option->ClosePage();
    tween::move_y(Option->Center, Option->Center->position().y + 125, 2.5f);
    MainMenuManager::instance->PlayWarningSound();
    SoundManager::instance->ChangeMusic({});
    // With the half second below this makes 2.5 seconds, the length of the move above, so the game
    // quits as the move and the fade end.
    co_await seconds(2);
    MainMenuManager::instance->FadeCoverIn(0.5f);
    co_await seconds(0.5f);
    screen::quit();
}

void Options::ClickRestartGameButton() {
    // The flag lets one press through, so repeated presses cannot start the sequence twice.
    if (!std::exchange(GameRestarted, true)) start(RestartGame());
}

Routine Options::RestartGame() {
    MainMenuManager::instance->CurrentPage().ClosePage();
    MainMenuManager::instance->PlayApplySound();
    MainMenuManager::instance->FadeCoverIn(1);
    co_await seconds(1);
    // Set before the reload, so the menu that comes up next finds the title as its target.
    MainMenuManager::MainMenuTarget = MainMenuPages::TitleMenu;
    GameManager::instance->ReloadScene();
}
