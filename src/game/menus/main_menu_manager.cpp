/*
 * Runs the main menu from the saved progress and the hand-over values that say how it was reached.
 * Creation prepares the backdrop and, once in a run, the loading cover; the start then picks page
 * and music, dresses the scenery and lets ChangePage open the page after a pause. Clicks later
 * change the page or switch the selection page between areas and profiles. The current area in the
 * GameManager decides which area's objects show and where the focus goes.
 */
#include "game/menus/main_menu_manager.h"

#include "engine/content/library.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/navigation/selected_button_changer.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/pages.h"
#include "game/menus/profiles/character_creator.h"
#include "game/menus/title/intro_manager.h"

DESCRIBE(BackGrounnds, BackGroundObjects, Place)
DESCRIBE_DERIVED(MainMenuManager, PagedMenu, instance, MainMenuTarget, TitleScreenNumber, ClickAnyKeyShowed,
                 LoadingScreenShowed, TitlePage, DivePage, camZoomLayer, zoom, LoadingCover, Loading, Chained,
                 Destroyed, Restored, Ground, DestroyedGround, Cruises, AllBackGrounds, BackGrounds, RiseParticle,
                 BubbleSprite, LightSprite, MainTheme, GameOverTheme, FinalGameOverTheme, CreditsTheme, nonMenuMusics,
                 gameStartSound, ClassicArea, ExtraArea, FinalArea, AreaSelect, ClassicButton, ExtraButton, FinalButton,
                 ClassicChanger, ExtrasChanger, FinalChanger, ModeSelect, ProfieSelect, Classic, Extra, Final,
                 ExtrasLocked, ExtrasUnlocked, NewGameButtons, FreeCoinButtons, TopSecretShops, FallingCharacters,
                 CharacterA, CharacterB, FixedCharacters, FallParticle, SuperFallParticle, DeepWater, introManager,
                 creator, SetPitchCorretly, SetBackGround, CreatorInit, ClickSelectionScreen,
                 ClickCharacterCreatorBackButton, ClickClassicBackButton, ClickClassicModeButton,
                 ClickProfileSelectBackButton, LobbyEscEvent, ClickBackToLobbyButton, ClickExtraMenu,
                 ClickTopSecretShop, ZoomCamera, UnzoomCamera, BlinkCam, GameStart)

namespace {

constexpr int extras_scene = 37;
constexpr int ruined_backdrop = 5, restored_backdrop = 6;
/// Where the main theme's quiet last section begins.
constexpr float theme_reprise = 81;

const GameData& progress() {
    return GameManager::instance->gameData;
}

/// The one of three things that belongs to the current area, or none.
template <class T> Ref<T> for_area(const Ref<T>& classic, const Ref<T>& extra, const Ref<T>& final) {
    const List<Ref<T>> by_area{nullptr, classic, extra, final};
    // The list is indexed by the value of the area, so its order must match the enum. Without an
    // area the result is null, which callers have to test.
    return by_area[int(GameManager::instance->currentArea)];
}

} // namespace

// Puts the shared hand-over values back to those of a fresh run, so that the next menu shows the
// loading cover and opens through OpenFirstTime.
void MainMenuManager::Init() {
    LoadingScreenShowed = ClickAnyKeyShowed = false;
    MainMenuTarget = MainMenuPages::TitleMenu;
    TitleScreenNumber = 0;
}

bool MainMenuManager::ExtraMenuUnlocked() {
    return progress().finalLevel == 3 || progress().newGameCount != 0;
}

bool MainMenuManager::MainModeUnlocked() {
    return progress().maxLevelProfileCountData > 0 || progress().newGameCount != 0;
}

void MainMenuManager::on_create() {
    instance = this;
    ExtrasLocked->set_active(!ExtraMenuUnlocked());
    ExtrasUnlocked->set_active(ExtraMenuUnlocked());
    // The exchange sets the flag and yields its old value, so later visits to the menu in the same
    // run skip the cover.
    if (!std::exchange(LoadingScreenShowed, true)) {
        Loading = clone_under(content::template_named<Sprite>(LoadingCover), mainCam);
        tween::fade(Loading, 0, 1).on_complete([this] { Loading->set_active(false); });
    }

    // The place that the title will show is made now, so that its pictures come in with the scene's.
    MakeBackGround(
        TitleBackdrop(ClickAnyKeyShowed ? TitleScreenNumber : GameManager::instance->optionData.titleScreen));

    const GameData& data = progress();
    set_all_active(NewGameButtons, data.newGameCount != 0);
    set_all_active(FreeCoinButtons,
                   data.newGameCount == 0 && data.maxLevelProfileCountData != 0 && !data.subscribleData);
}

void MainMenuManager::on_start() {
    GameManager::instance->FixGameSpeed();
    const bool returning = ClickAnyKeyShowed;
    CoverColor = Cover->color;
    tween::fade(Cover, 0, returning ? 1.5f : 2.5f).ease(returning ? Ease::Linear : Ease::InSine).on_complete([this] {
        DisableCover();
    });
    // All pages are closed before the page number is chosen; ChangePage opens the one that is
    // wanted.
    CloseAllPages();
    SoundManager::instance->Loop = true;
    SoundManager::instance->ChangePitchInstantly(1);

    if (returning)
        ResumeMenu();
    else
        OpenFirstTime();
    // Comes after OpenFirstTime, which may replace the title screen number with the saved one that
    // this dresses by.
    DressScenery();
    DropOntoPage();
    // ChangePage works on the current page, so the page number must be settled by now.
    start(ChangePage());
}

void MainMenuManager::ResumeMenu() {
    const GameManager& game = *GameManager::instance;
    SoundManager& sound = *SoundManager::instance;
    // Coming back from the first two episodes in mode 0 starts the theme at its reprise, whatever
    // is playing. Otherwise silence gets the main theme, a piece listed in nonMenuMusics gives way
    // to GameOverTheme, and any other piece plays on.
    const bool after_episode = game.gameData.GameMode == 0 && game.currentArea == Area::Final &&
                               (game.selectedLevelNumber == 1 || game.selectedLevelNumber == 2);
    if (after_episode)
        sound.ChangeMusicCertainTime(MainTheme, theme_reprise);
    else if (!sound.GetCurrentClip())
        sound.ChangeMusic(MainTheme);
    else if (nonMenuMusics.contains(sound.GetCurrentClip()))
        sound.ChangeMusic(GameOverTheme);

    // Only the number is set here, because the page itself is opened later by ChangePage.
    switch (MainMenuTarget) {
    case MainMenuPages::TitleMenu: PageNumber = menu_page::title; break;
    case MainMenuPages::SelectionScreen:
        PageNumber = menu_page::selection;
        ShowSelection(true);
        break;
    case MainMenuPages::Lobby:
        PageNumber = menu_page::lobby;
        if (game.currentArea == Area::Classic) ShowSelection(false);
        break;
    }
}

void MainMenuManager::OpenFirstTime() {
    GameManager& game = *GameManager::instance;
    // From now on, coming back to the menu goes through ResumeMenu.
    ClickAnyKeyShowed = true;
    // With no area set, for_area gives null and the opening focus falls to the title page.
    game.currentArea = Area::None;
    TitleScreenNumber = game.optionData.titleScreen;
    if (!game.optionData.FinalSynopsisShowed) {
        introManager->ShowSynopsis();
        PageNumber = menu_page::synopsis;
        // Leaves before the music and the intro, so the synopsis opens without either being
        // started here.
        return;
    }
    const List<Sound> themes{MainTheme, MainTheme, FinalGameOverTheme, CreditsTheme};
    // The number picks the theme: 2 plays FinalGameOverTheme and 3 CreditsTheme. Mode 1 counts as
    // 0 and gets the main theme, and a number outside the list leaves the music alone.
    const int episodes = game.gameData.GameMode == 1 ? 0 : game.gameData.finalLevel;
    if (themes.has_index(episodes)) SoundManager::instance->ChangeMusic(themes[episodes]);
    introManager->ShowIntro();
    PageNumber = menu_page::title;
}

// Progress outranks the choice: with finalLevel 3 a chosen backdrop 1 becomes 6 in either mode,
// while finalLevel 2 forces 5 only in mode 0.
int MainMenuManager::TitleBackdrop(int chosen) {
    const GameData& data = progress();
    if (data.GameMode == 0 && data.finalLevel == 2) return ruined_backdrop;
    if (data.finalLevel == 3) return restored_backdrop;
    return chosen;
}

void MainMenuManager::DressScenery() {
    GameManager& game = *GameManager::instance;
    const bool story = game.gameData.GameMode == 0;
    const int episodes = game.gameData.finalLevel;
    TitleScreenNumber = TitleBackdrop(TitleScreenNumber);
    const int backdrop = TitleScreenNumber;
    // Stores the backdrop and compares it with the old one in a single step, so the options are
    // saved only on a change. A backdrop forced by progress thereby replaces the saved choice.
    if (std::exchange(game.optionData.titleScreen, backdrop) != backdrop) game.SaveOptionData();

    RiseParticle->image = backdrop == 1 || backdrop == 2 ? LightSprite : BubbleSprite;
    Ground->set_active(false);
    DestroyedGround->set_active(false);
    Cruises->set_active(true);
    AllBackGrounds->set_position(vec3(AllBackGrounds->position().x, backdrop != 0 ? -55 : -40, 0));
    SetBackGround(backdrop);

    Restored->set_active(!story || episodes == 3);
    // Mode 1 shows the restored scenery and leaves the other two as the scene has them. In mode 0
    // the three exclude each other: 0 or 1 is chained, 2 destroyed, 3 restored.
    if (!story) return;
    Chained->set_active(episodes < 2);
    Destroyed->set_active(episodes == 2);
}

void MainMenuManager::SetBackGround(int number) {
    // Everything is hidden first, since the backdrop shown before isn't remembered.
    for (const BackGrounnds& backdrop : BackGrounds) set_all_active(backdrop.BackGroundObjects, false);
    set_all_active(MakeBackGround(number).BackGroundObjects, true);
}

BackGrounnds& MainMenuManager::MakeBackGround(int number) {
    // A number outside the list falls back to the first backdrop, so the list must not be empty.
    BackGrounnds& backdrop = BackGrounds[BackGrounds.has_index(number) ? number : 0];
    // Once the place is made it is in the object list, so this test fails on later calls and no
    // second copy appears.
    if (backdrop.BackGroundObjects.empty() && !backdrop.Place.empty()) {
        const Ref<Object> place = clone_under(content::template_named(backdrop.Place), AllBackGrounds);
        place->set_active(false);
        backdrop.BackGroundObjects.push_back(place);
    }
    return backdrop;
}

Routine MainMenuManager::ChangePage() {
    CurrentPage().ClosePage();
    // On a return the cover takes the same 1.5 seconds to fade; at the first opening it is still
    // fading when the page appears.
    co_await seconds(1.5f);
    CurrentPage().EnablePage();
    // The focus is given only after the page has been enabled.
    FocusOpeningPage();
    GamePadCursor->set_active(true);
}

void MainMenuManager::FocusOpeningPage() {
    const Ref<Selectable> area_button = for_area(ClassicArea, ExtraArea, FinalArea);
    if (MainMenuTarget == MainMenuPages::SelectionScreen) {
        // Falls back to the classic area's button when no area is current.
        AreaSelect->FirstSelected = area_button ? area_button : ClassicArea;
        AreaSelect->ChangeSelected();
    } else if (MainMenuTarget == MainMenuPages::Lobby && area_button) {
        // Sets the area button as the first choice of the selection page, while the focus itself
        // goes to the lobby's own button.
        AreaSelect->FirstSelected = area_button;
        for_area(ClassicButton, ExtraButton, FinalButton)->ChangeSelected();
    } else {
        TitlePage->ChangeSelected();
    }
}

void MainMenuManager::on_frame() {
    PagedMenu::on_frame();
    const Area area = GameManager::instance->currentArea;
    // Checked every frame, so a change of area made elsewhere shows without a call to the menu.
    // Without an area all three lists are hidden.
    set_all_active(Classic, area == Area::Classic);
    set_all_active(Extra, area == Area::Extra);
    set_all_active(Final, area == Area::Final);
}

void MainMenuManager::on_step() {
    // Each step covers a share of the remaining way: 0.02 seconds give 0.06. The clamp makes a
    // long step end on the target instead of beyond it.
    const float share = std::clamp(3 * timing::delta(), 0.f, 1.f);
    camZoomLayer->set_local_position(glm::mix(camZoomLayer->local_position(), vec3(0, 0, -zoom), share));
}

void MainMenuManager::SetPitchCorretly() {
    SoundManager::instance->Pitch = 1;
}

void MainMenuManager::CreatorInit() {
    creator->Init(1);
}

void MainMenuManager::ShowSelection(bool areas) {
    // Both faces go off first, so the wanted one is activated anew even if it was already showing.
    ProfieSelect->set_active(false);
    ModeSelect->set_active(false);
    (areas ? ModeSelect : ProfieSelect)->set_active(true);
}

void MainMenuManager::ClickSelectionScreen() {
    ShowSelection(MainModeUnlocked());
    ChangePageNumber(menu_page::selection);
}

void MainMenuManager::ClickCharacterCreatorBackButton() {
    // Unlike ShowSelection, this leaves the profiles untouched if they are already showing.
    ProfieSelect->set_active(true);
    ModeSelect->set_active(false);
    ChangePageNumber(menu_page::selection);
}

void MainMenuManager::ClickClassicBackButton() {
    ShowSelection(false);
    ChangePageNumber(menu_page::selection);
}

void MainMenuManager::ClickClassicModeButton() {
    ShowSelection(false);
    PlayRandomButtonSound();
}

void MainMenuManager::ClickProfileSelectBackButton() {
    // While the main mode is locked there is no choice of areas to go back to, so the way leads to
    // the title.
    if (!MainModeUnlocked()) return ChangePageNumber(menu_page::title);
    ShowSelection(true);
    PlayRandomButtonSound();
}

void MainMenuManager::LobbyEscEvent() {
    // The face that is showing decides: areas lead to the title, profiles do the same as their own
    // back button.
    if (ModeSelect->active_self())
        ChangePageNumber(menu_page::title);
    else if (ProfieSelect->active_self())
        ClickProfileSelectBackButton();
}

void MainMenuManager::ClickBackToLobbyButton() {
    // Without a current area there is no changer, and the focus stays where it is.
    if (const auto changer = for_area(ClassicChanger, ExtrasChanger, FinalChanger)) changer->ChangeSelected();
}

void MainMenuManager::ClickExtraMenu() {
    if (!ExtraMenuUnlocked()) return PlayWarningSound();
    CurrentPage().ClosePage();
    start(GoToExtras());
}

Routine MainMenuManager::GoToExtras() {
    SoundManager::instance->ChangeMusic({});
    PlayRewardSound();
    SoundManager::instance->PlaySoundSlow(rewardSound);
    FadeCoverIn(1);
    // Gives the cover and the sounds time before the scene is replaced.
    co_await seconds(2);
    GameManager::instance->ChangeSceneTo(extras_scene);
}

void MainMenuManager::ClickTopSecretShop() {
    // Switching them off first makes shops that were left active be activated again.
    set_all_active(TopSecretShops, false);
    set_all_active(TopSecretShops, true);
    ChangePageNumber(menu_page::secret_shops);
}

// The parameter is a target position and hides the member of the same name, which on_step uses as
// a distance.
void MainMenuManager::ZoomCamera(vec3 zoom, float time) {
    tween::move_local(camZoomLayer, zoom, time);
}

void MainMenuManager::UnzoomCamera(float time) {
    tween::move_local(mainCam, vec3(0), time);
}

void MainMenuManager::BlinkCam() {
    Cover->set_active(true);
    // An earlier fade may have left the cover transparent, so it is made opaque before it fades
    // out over half a second.
    Cover->color.a = 1;
    tween::fade(Cover, 0, 0.5f).on_complete([this] { EndCam(); });
}

void MainMenuManager::EndCam() {
    Cover->set_active(false);
}
