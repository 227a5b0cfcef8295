#pragma once

#include "engine/render/picture.h"
#include "game/core/hand_over.h"
#include "game/menus/paged_menu.h"

class CharacterCreator;
class IntroManager;
class SelectedButtonChanger;

/// The numbers of the pages that code opens. The others are only reached through buttons.
namespace menu_page {
inline constexpr int title = 0, selection = 1, class_picker = 2, class_info = 3, delete_profile = 4, lobby = 5,
                     dive = 8, options = 10, challenge_info = 16, synopsis = 19, secret_shops = 23, episode_info = 24;
}

/// One backdrop of the title.
struct BackGrounnds {
    List<Ref<Object>> BackGroundObjects;
    /// The template of a place whose backdrop is made when it is first shown: the title shows one place at a time,
    /// and each is some 9 MB of pictures.
    std::string Place;
};

/// The main menu's controller: it dresses the scene for the player's progress, and dives from it into a stage.
class MainMenuManager : public PagedMenu, public MainMenuHandOver {
public:
    static constexpr int scene = 1;
    static inline Ref<MainMenuManager> instance;
    // Other scenes set `MainMenuTarget`, `TitleScreenNumber` and `ClickAnyKeyShowed` (hand_over.h) before they lead
    // here.
    /// The loading picture has faded in this run of the program.
    static inline bool LoadingScreenShowed = false;

    Ref<Pages> TitlePage, DivePage;

    /// Between the rig and the camera. It rests `zoom` behind the rig.
    Ref<Transform> camZoomLayer;
    float zoom = 0;

    /// The template of the cover that fades as the menu first opens in a run; it is made only then, and `Loading`
    /// is it.
    std::string LoadingCover;
    Maybe<Sprite> Loading;

    /// The scenery of the story's three stages.
    Ref<Object> Chained, Destroyed, Restored;
    Ref<Object> Ground, DestroyedGround, Cruises;
    Ref<Transform> AllBackGrounds;
    List<BackGrounnds> BackGrounds;
    Ref<Particles> RiseParticle;
    Picture BubbleSprite, LightSprite;

    Sound MainTheme, GameOverTheme, FinalGameOverTheme, CreditsTheme;
    /// Pieces that must not play on in the menu.
    List<Sound> nonMenuMusics;
    Sound gameStartSound;

    Ref<Selectable> ClassicArea, ExtraArea, FinalArea;
    Ref<SelectedButtonChanger> AreaSelect;
    /// The focus of each lobby: as the menu opens, and on coming back from a shop.
    Ref<SelectedButtonChanger> ClassicButton, ExtraButton, FinalButton, ClassicChanger, ExtrasChanger, FinalChanger;
    /// The two faces of the selection page.
    Ref<Object> ModeSelect, ProfieSelect;
    /// Shown only while that area is the current one.
    List<Ref<Object>> Classic, Extra, Final;

    Ref<Object> ExtrasLocked, ExtrasUnlocked;
    List<Ref<Object>> NewGameButtons, FreeCoinButtons, TopSecretShops;

    Ref<Transform> FallingCharacters;
    Ref<Object> CharacterA, CharacterB;
    /// Who dives once the story has fixed the party.
    List<Ref<Object>> FixedCharacters;
    Ref<Object> FallParticle, SuperFallParticle;
    /// Over the view and under the divers: the water darkens as they sink.
    Ref<Sprite> DeepWater;

    Ref<IntroManager> introManager;
    Ref<CharacterCreator> creator;

    static void Init();
    static bool ExtraMenuUnlocked();
    /// Whether there is more than the classic descent to choose from.
    static bool MainModeUnlocked();

    void SetPitchCorretly();
    void SetBackGround(int number);
    void CreatorInit();

    void ClickSelectionScreen();
    void ClickCharacterCreatorBackButton();
    void ClickClassicBackButton();
    void ClickClassicModeButton();
    void ClickProfileSelectBackButton();
    /// The back key on the selection page.
    void LobbyEscEvent();
    /// Gives the focus to the lobby of the current area.
    void ClickBackToLobbyButton();
    void ClickExtraMenu();
    void ClickTopSecretShop();

    void ZoomCamera(vec3 zoom, float time);
    void UnzoomCamera(float time);
    void BlinkCam();
    void EndCam();

    /// Dives into the stage that the area, level and party of the `GameManager` name.
    void GameStart() { start(GameStarting()); }

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_step() override;

    void ResumeMenu();
    void OpenFirstTime();
    void DressScenery();
    /// The backdrop that the title shows for the one chosen: the story's last episodes have their own.
    static int TitleBackdrop(int chosen);
    /// Makes a place's backdrop when it is first needed; it starts hidden.
    BackGrounnds& MakeBackGround(int number);
    /// Shows one face of the selection page afresh.
    void ShowSelection(bool areas);
    Routine ChangePage();
    void FocusOpeningPage();
    Routine GoToExtras();

    Routine GameStarting();
    void PlaceDivers();
};
