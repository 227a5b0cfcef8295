/*
 * Runs the title's opening as a chain of coroutines. The synopsis shows its pages one by one,
 * remembers that it was seen and then starts the intro. The intro blinks a prompt until a key is
 * pressed, flickers it quickly and brings in the menu buttons. Number is the page being shown, and
 * getInput is the signal that ends the slow blinking.
 */
#include "game/menus/title/intro_manager.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/services/achievement_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/main_menu_manager.h"

DESCRIBE(IntroManager, GiveMeInput, Buttons, Play, Options, Extras, GamePadCursor, getInput, BubbleEffect, Ambient,
         Texts, Number, SynposisText, SynopsisTriangle, ShowSynopsis, ShowIntro)

namespace {

constexpr int story_pages = 3;
constexpr float button_scale = 10;

std::string prompt() {
    return text::get("0Essentials/PressAnyWhereMobile");
}

} // namespace

void IntroManager::on_frame() {
    // Rewritten each frame, so the prompt follows the text that is current at that moment.
    GiveMeInput->text = prompt();
}

Routine IntroManager::SynopsisShowing() {
    SoundManager& sound = *SoundManager::instance;
    GamePadCursor->set_active(false);
    sound.changeSpeed = 5;
    sound.ChangePitchInstantly(0.5f);
    sound.ChangeMusic(Ambient);
    BubbleEffect->set_active(true);
    co_await seconds(1);

    WriteSynopsis();
    tween::shake_position(SynposisText, {vec3(5, 5, 0)}, 5).loops(Tween::forever);
    // Each page raises Number once it is dismissed, so the loop ends after the heading and the
    // three story pages.
    SynposisText->set_active(true);
    while (Number < Texts.size()) co_await ShowSynopsisPage();
    SynposisText->set_active(false);
    // Set only after the last page, so a synopsis broken off earlier does not count as shown.
    GameManager::instance->optionData.FinalSynopsisShowed = true;
    GameManager::instance->SaveOptionData();
    co_await seconds(1);

    // This only starts the intro. The rest of this routine runs beside it, so the prompt can
    // already be up while the music changes and the bubbles are still on.
    ShowIntro();
    sound.ChangePitchInstantly(1);
    sound.ChangeMusic(MainMenuManager::instance->MainTheme);
    MainMenuManager::instance->ChangePageNumberWithoutSound(menu_page::title);
    co_await seconds(2);
    BubbleEffect->set_active(false);
    co_await seconds(3);
    sound.changeSpeed = 2.5f;
}

void IntroManager::WriteSynopsis() {
    const std::string game = text::get("App_Name");
    // The heading is page 0, which puts the story pages at 1 to 3. The assignment also drops any
    // pages written before.
    Texts = {fmt::format("<size=50>{} : {}</size>\n\n<size=65>~ {} ~</size>", game, text::get("0Essentials/Subtitle"),
                         text::get("GameUI/Synopsis"))};
    for (int page = 1; page <= story_pages; ++page) {
        const std::string story = text::get(fmt::format("Story/Synopsis{}", page),
                                            {{"GameName", game}, {"BossName", text::get("Levels/DemonKingPoseidon")}});
        Texts.push_back(replace_all(story, "\n", "\n\n"));
    }
}

Routine IntroManager::ShowSynopsisPage() {
    SynposisText->text = Texts[Number];
    tween::fade(SynposisText, 1, 0.25f);
    SynopsisTriangle->color.a = 1;
    // The heading and the last page wait 2.5 seconds and the pages between them 5, and only then
    // is a key looked for.
    co_await seconds(Number == 0 || Number == story_pages ? 2.5f : 5);

    // The empty lines above balance the prompt below, so that the heading stays where it is.
    if (Number == 0)
        SynposisText->text = fmt::format("<size=35></size>\n\n{}\n\n<size=35>({})</size>", Texts[0], prompt());
    else
        SynopsisTriangle->set_active(true);
    co_await until(input::any_key);

    ++Number;
    tween::fade(SynposisText, 0, 0.5f);
    tween::fade(SynopsisTriangle, 0, 0.5f);
    // Longer than the half-second fades, so the text is invisible before the next page replaces
    // it.
    co_await seconds(1);
    SynopsisTriangle->set_active(false);
}

Routine IntroManager::WaitForIntroInput() {
    for (const Ref<Object>& button : Buttons) {
        button->set_active(false);
        // The buttons start with no width and double height, and spring to their even scale of 10
        // in StarGame.
        button->set_local_scale({0, 2 * button_scale, 0});
    }
    GiveMeInput->set_active(true);
    start(GlowText());
    co_await seconds(3);
    co_await until(input::any_key);
    // Has to be set before StarGame. GlowText sees it after its current wait and stops, otherwise
    // both routines would flip the same prompt.
    getInput = true;
    co_await StarGame();
}

Routine IntroManager::GlowText() {
    while (!getInput) {
        FlipPrompt();
        co_await seconds(0.35f);
    }
}

Routine IntroManager::StarGame() {
    MainMenuManager::instance->PlayRewardSound();
    // Starting from visible, the 20 flips end on visible again after about a second, and then the
    // prompt is taken away.
    GiveMeInput->set_enabled(true);
    for (int flip = 0; flip < 20; ++flip) {
        FlipPrompt();
        co_await seconds(0.05f);
    }
    GiveMeInput->set_active(false);
    AchievementManager::instance->Autenticate();
    set_all_active(Buttons, true);
    for (const Ref<Object>& button : Buttons) {
        tween::scale(button, button_scale, 0.5f);
        // Shorter than the half-second growth, so the buttons open in an overlapping wave.
        co_await seconds(0.1f);
    }
    GamePadCursor->set_active(true);
    Play->select();
}

void IntroManager::FlipPrompt() {
    GiveMeInput->set_enabled(!GiveMeInput->enabled());
}
