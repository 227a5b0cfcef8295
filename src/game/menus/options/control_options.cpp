/*
 * Switches the controls page between its sub-pages, replays the tutorial and writes bound inputs
 * into texts. The sub-page clicks share Show, while the replay is a coroutine that leaves the
 * scene. The two text components fill their text once, on creation, so a later change of binding
 * does not reach them by itself.
 */
#include "game/menus/options/control_options.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/lobby/destination.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/pages.h"

DESCRIBE(ControlOptions, Menus, KeyboardMouseOptions, GamePadOptions, TutorialOptions, Option, KeyboardMouseButton,
         GamePadButton, TutorialButton, GamePadImage, GamePadText, ChangeMenuButtonText, GamePadActived,
         ClickKeyboardMouseButton, ClickTutorialButton, ClickBackButton, ClickRewatchTutorialButton, ClickGamePadButton,
         ClickChangeMenuButton)
DESCRIBE(BindingText, Action, isGamePad)
DESCRIBE(PlatformSpecificTranslation, MobileTranslationKey, PCTranslationKey)

namespace {

/// "A / D". A key that has no term of its own is called what is printed on it.
template <class Control>
std::string names_of(std::vector<Control> controls, const std::vector<Control>& more, const std::string& prefix) {
    // Both callers pass the negative side first, so it leads: A on that side and D on the other
    // give "A / D".
    controls.insert(controls.end(), more.begin(), more.end());
    std::string names;
    for (const Control control : controls) {
        const std::string name(name_of(control));
        names += (names.empty() ? "" : " / ") + (text::has(prefix + name) ? text::get(prefix + name) : name);
    }
    return names;
}

} // namespace

void ControlOptions::Show(const Ref<Object>& shown) {
    // The check below skips an empty GamePadOptions; the other views are hidden unless they are
    // the one asked for.
    for (const Ref<Object>& view : {Menus, KeyboardMouseOptions, Ref<Object>(GamePadOptions), TutorialOptions})
        if (view) view->set_active(view == shown);
    MainMenuManager::instance->PlayRandomButtonSound();
}

Routine ControlOptions::TutorialWatch() {
    Option->ClosePage();
    MainMenuManager::instance->FadeCoverIn(1);
    MainMenuManager::instance->PlayApplySound();
    // As long as the fade, so the selection and the scene change behind a closed cover.
    co_await seconds(1);
    MainMenuManager::MainMenuTarget = MainMenuPages::TitleMenu;
    SoundManager::instance->ChangeMusic({});
    GameManager& game = *GameManager::instance;
    // The replay is an ordinary selection: Classic, level 0, both characters 0. SceneOfSelection
    // reads the scene from it, so these must be set first.
    game.currentArea = Area::Classic;
    game.selectedLevelNumber = game.selectedCharacterA = game.selectedCharacterB = 0;
    game.ChangeSceneTo(SceneOfSelection(game));
}

void BindingText::on_create() {
    const input::Binding& bound = input::binding(Action);
    get<Text>()->text = isGamePad ? names_of(bound.negative_pad, bound.pad, "Options/Pad")
                                  : names_of(bound.negative_keys, bound.keys, "Options/Key");
}

void PlatformSpecificTranslation::on_create() {
    get<Text>()->text = MobileTranslationKey.text();
}
