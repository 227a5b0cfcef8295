/*
 * Drives the main menu with scripted input and direct calls, and checks its settings, its cloud
 * and achievements pages, the title's pictures, and which areas, heroes and parties it accepts.
 * `open` puts records into the live game, names the first page in a static target and reloads the
 * scene; the derived fixtures build on it to reach the cloud page or the party editor. Results are
 * read from the visible texts, from the game's fields, or from the scene that the menu has
 * requested, which stays the menu's own when a choice is refused. The tests that loop over
 * different records call `quit` before each new `open`.
 */
#include "engine/content/library.h"
#include "engine/core/loading.h"
#include "engine/platform/cloud.h"
#include "engine/platform/store.h"
#include "engine/render/backdrop.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text/terms.h"
#include "game/core/camera/camera_letter_box.h"
#include "game/core/labels/fps.h"
#include "game/core/message/message_manager.h"
#include "game/core/navigation/game_pad_cursor.h"
#include "game/core/services/mobile_cloud_manager.h"
#include "game/menus/lobby/destination.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/options/language_list.h"
#include "game/menus/options/options.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The main menu as a returning player finds it, on the page that the target names.
class MainMenu : public GameTest {
protected:
    void open(const std::string& records, MainMenuPages target = MainMenuPages::SelectionScreen) {
        // The synopsis flag keeps that page from opening ahead of the one under test. The records
        // are appended as further script lines, so a caller can pass several commands, or none.
        play("wait 0.1\nset GameManager.optionData.FinalSynopsisShowed true\n" + records);
        // The target has to be set before the reload, because the menu picks its first page from
        // it while it starts.
        MainMenuManager::MainMenuTarget = target;
        play("call GameManager.ReloadScene\nuntil scene 1 3\nwait 2.5");
    }
    // Changes the page by its number without pressing the buttons that lead there; the wait lets
    // the move finish.
    void go(int page) { play(fmt::format("call MainMenuManager.ChangePageNumber {}\nwait 2", page)); }
    static std::vector<std::string> texts() { return inspection::visible_texts(); }
    // Finds the words anywhere inside a text and minds upper and lower case. Checks with
    // `Contains` on `texts()` are stricter: there a whole text has to match.
    static bool shows(const std::string& words) {
        return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(words) != text.npos; });
    }
    OptionData& settings() { return game().optionData; }
};

TEST_F(MainMenu, EverySwitchAndLevelIsSavedAndSaysWhatItDoes) {
    open("");
    go(10);
    play("focus Music/Slider\nkey Left");
    EXPECT_NEAR(settings().MusicVolume, 0.95f, 0.001f);
    play("click Left-handed\nclick \"Diagonal pad\"\nclick \"Speed dial\"\nclick \"Speed dial\"");
    EXPECT_TRUE(shows("stages keep their usual pace")) << "the note tells what the dial does, and no more";
    // Vertical sync has to go off first, since the frame rate can be changed only without it. With
    // it back on, the same button reads "as the screen" and a click leaves the 120 alone.
    play("click \"Vertical sync\"\nclick \"FPS : 60\"");
    EXPECT_EQ(settings().VSyncCount, 0);
    EXPECT_EQ(settings().targetFrameRate, 120);
    play("click \"Vertical sync\"\nclick \"FPS : as the screen\"");
    EXPECT_EQ(settings().VSyncCount, 1);
    EXPECT_EQ(settings().targetFrameRate, 120) << "the frame rate is refused while vertical sync is on";
    play("click \"Full screen\"");
    EXPECT_FALSE(settings().fullScreen);
    play("click \"Stage frame 16 : 9\"");
    EXPECT_EQ(CameraLetterBox::LetterBoxSize, 1);
    EXPECT_EQ(store::get_int("LetterBoxSize"), 1);
    // Moved without a drag's end, a level is still saved when the page is left.
    play("call Options.SlideSound 0.4\nkey Escape\nwait 1");
    EXPECT_EQ(MainMenuManager::instance->PageNumber, menu_page::title);

    // From here on the values come from the save. The speed is 2 because the dial was clicked
    // twice, and the sound level is the 0.4 set just before leaving the page.
    play("restart\nuntil scene 1");
    EXPECT_NEAR(settings().MusicVolume, 0.95f, 0.001f);
    EXPECT_NEAR(settings().SoundVolume, 0.4f, 0.001f);
    EXPECT_TRUE(settings().leftHanded);
    EXPECT_TRUE(settings().diagonalPad);
    EXPECT_EQ(settings().gameSpeed, 2);
    EXPECT_EQ(settings().targetFrameRate, 120);
    EXPECT_EQ(settings().VSyncCount, 1);
    EXPECT_FALSE(settings().fullScreen);
}

TEST_F(MainMenu, TheControlsShowTheRealBindingsAndTheLanguagesTheTablesThatExist) {
    open("");
    go(11);
    play("click \"Keys and pad\"");
    for (const char* binding : {"A / D", "Left stick", "Q / Left click", "RT", "Esc", "Start", "Enter / Space"})
        EXPECT_THAT(texts(), Contains(binding));
    play("key Escape\nwait 0.1");
    EXPECT_TRUE(shows("Tutorial")) << "the back key leaves the table first";
    // The manual is the README that comes with the game, opened by its file address.
    const std::string manual = play("click \"Read the manual\"");
    EXPECT_THAT(manual, HasSubstr("link file:///")) << manual;
    EXPECT_THAT(manual, HasSubstr("/README.md")) << manual;

    play("call MainMenuManager.ChangePageNumber 12\nwait 2");
    // The expected names come from the language tables themselves, so a table added later has to
    // show up on the page without a change here.
    for (const std::string& language : text::languages()) EXPECT_THAT(texts(), Contains(language));
    play("click English\nkey Escape\nwait 2");
    EXPECT_TRUE(shows("Changed")) << "the options say that the language has changed";
    EXPECT_FALSE(find_first<LanguageChoice>()->get<Button>()->interactable) << "its page locks what it has made";
}

TEST_F(MainMenu, TheOptionsCountFramesAndComeBackToTheControlLastUsed) {
    open("");
    go(10);
    play("wait 0.5");
    // No pictures are drawn here, so the rate is not known; the counter still says what it has measured.
    const FPS& counter = *find_first<FPS>();
    // The label is compared with the counter's own value, with no frame run between the two
    // readings, so the number can't move on in the meantime.
    EXPECT_THAT(texts(), Contains(fmt::format("FPS : {}", counter.currentFPS)));
    EXPECT_TRUE(shows("On-screen buttons")) << "the opacity level is worded for the touch layout";

    // The first Escape closes the table and the second goes back to the options, where the focus
    // should be on the button that led away.
    play("click Controls\nwait 2\nclick \"Keys and pad\"\nkey Escape\nkey Escape\nwait 2");
    play("focus Controls");
    play("click Controls\nwait 2\nclick \"Keys and pad\"");
    // This time the page is left by its number with the table still open, which is the case where
    // an old table could still be showing on the next visit.
    go(10);
    play("click Controls\nwait 2");
    EXPECT_TRUE(shows("Tutorial")) << "the controls open on their topics, not on the table left open";
    EXPECT_FALSE(shows("Esc"));
}

TEST_F(MainMenu, ThePadWheelTurnsWhileTimeStandsStill) {
    open("");
    const Object& wheel = *find_first<GamePadCursor>()->Images;
    // Only game time stops; the script's wait still runs, so the wheel has to turn by a clock that
    // ignores the scale.
    timing::set_scale(0);
    const float before = wheel.angle();
    play("wait 2.5");
    timing::set_scale(1);
    // Angles wrap at 360, so the shorter way round is measured. A turn from 350 to 80 differs by
    // 270 on paper, and the smaller of 270 and 90 gives the real quarter turn.
    const float turned = std::fmod(std::abs(wheel.angle() - before), 360.0f);
    EXPECT_NEAR(std::min(turned, 360 - turned), 90, 5) << "a quarter turn in two and a half seconds, either way";
}

class CloudPage : public MainMenu {
protected:
    void open_cloud() {
        open("");
        go(13);
    }
};

TEST_F(CloudPage, OffLineItSaysSoAndOffersNothing) {
    open_cloud();
    EXPECT_TRUE(shows("off line"));
    EXPECT_FALSE(shows("Connect"));
}

TEST_F(CloudPage, SavesThenLoadsAndShowsNoSuccessForALoadThatFailed) {
    // The page reports off line when no folder is given, as the test above shows, so the folder is
    // named and created before the page is opened.
    options.cloud_folder = scratch.path() / "cloud";
    std::filesystem::create_directories(options.cloud_folder);
    open_cloud();
    play("click Connect\nwait 0.5\nclick \"From the cloud\"");
    EXPECT_TRUE(shows("no copy in the cloud"));
    EXPECT_FALSE(shows("Copy")) << "nothing to load, so nothing to confirm";
    play("click \"Not now\"\nclick \"To the cloud\"\nclick Copy");
    EXPECT_TRUE(shows("Both copies agree"));

    // Spoils a single record of the copy just uploaded, so that the load fails on its content
    // although the network is there. The menu is then opened afresh, since the upload has already
    // shown the success text once.
    cloud::set(MobileCloudManager::CloudKey + std::string("CharacterData0"), "{not json");
    open_cloud();
    play("click \"From the cloud\"\nclick Copy");
    EXPECT_TRUE(shows("Nothing was changed"));
    EXPECT_FALSE(shows("Both copies agree"));
}

TEST_F(CloudPage, ItsMarkFollowsTheNetwork) {
    options.cloud_folder = scratch.path() / "cloud";
    std::filesystem::create_directories(options.cloud_folder);
    open_cloud();
    EXPECT_TRUE(shows("On line"));
    // An empty path takes the network away while the page stays open. The mark has to follow
    // within a tenth of a second, without the page being opened again.
    cloud::open({});
    play("wait 0.1");
    EXPECT_TRUE(shows("Off line"));
    EXPECT_FALSE(shows("On line"));
    cloud::open(options.cloud_folder);
    play("wait 0.1");
    EXPECT_TRUE(shows("On line"));
}

TEST_F(MainMenu, TheAchievementsPageSignsInReportsAndLists) {
    open("");
    go(14);
    // The first click signs in, and the second, once that has had half a second to finish, brings
    // up the list.
    play("click \"Show achievements\"\nwait 0.5\nclick \"Show achievements\"");
    EXPECT_TRUE(shows("Welcome back"));
    EXPECT_TRUE(shows("Ultimate winner"));
    play("key Escape");
    EXPECT_TRUE(shows("Show achievements"));
}

// One choice made in the menu, and the scene and message key it should lead to. `flags` holds JSON
// members that go into the game data.
struct Start {
    Area area;
    int level;
    const char* flags;
    int scene;
    const char* tip = "None";
    /// The leader's class.
    int leader = 1;
};

TEST_F(MainMenu, EachChoiceStartsItsSceneAndTheTipThatIsDue) {
    // Where a tip is due, scene 20 is requested in place of the stage. Classic level 1 gives scene
    // 3 with a leader of class 1, but scene 20 and "TipHealer" with a leader of class 5.
    const Start starts[] = {
        {Area::Classic, 0, "", 2},
        {Area::Classic, 1, "", 3},
        {Area::Classic, 11, "", 12},
        {Area::Classic, 1, "", 20, "TipHealer", 5},
        {Area::Extra, 0, "", 13},
        {Area::Extra, 2, R"("clearChallenge2": true)", 20, "TipElectric"},
        {Area::Extra, 3, R"("clearChallenge3": true)", 20, "TipBossReplay"},
        {Area::Extra, 5, "", 17},
        {Area::Final, 1, "", 21},
        {Area::Final, 2, "", 24},
        {Area::Final, 3, "", 28},
        {Area::Final, 999, "", 20, "NewGamePlus"},
        {Area::Classic, 2, R"("newGameCount": 1)", 20, "StartStory"},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(fmt::format("area {}, level {}, {}", int(start.area), start.level, start.flags));
        quit();
        // Doubled braces come out as single ones, so the flags end up inside one JSON object, and
        // empty flags give `{}`.
        open(fmt::format(R"(set GameManager.gameData {{{}}}
                            set GameManager.characterSlots.0 {{"Class": {}, "Level": 11}}
                            set GameManager.characterSlots.1 {{"Class": 2, "Level": 11}})",
                         start.flags, start.leader));
        // The choice is written straight into the game after `open` has reloaded the menu, and
        // `GameStart` is called without any button.
        game().currentArea = start.area;
        game().selectedLevelNumber = start.level;
        game().selectedCharacterA = 0;
        game().selectedCharacterB = 1;
        MainMenuManager::instance->GameStart();
        // Waits for the request to change, not for the stage to run. If it never does, the
        // assertion ends the whole test, and the trace names the case.
        ASSERT_TRUE(driver().run_until([] { return scenes::requested() != MainMenuManager::scene; }, 8));
        EXPECT_EQ(scenes::requested(), start.scene);
        EXPECT_EQ(MessageManager::MessageKey, start.tip);
        // The target already points at the lobby, so the menu will open there when the player
        // comes back from the stage.
        EXPECT_EQ(MainMenuManager::MainMenuTarget, MainMenuPages::Lobby);
    }
}

// The title shows the place last played, and of the seven places only that one's pictures come in with the menu:
// together they were a quarter of its memory. The one shown is ready for the first picture, with nothing to wait for
// after it.
TEST_F(MainMenu, TheTitleShowsTheLastPlaceAndLoadsNoOther) {
    // The order matters: `TitleScreenNumber` is an index into this list, so 3 stands for "kelp".
    const std::vector<std::string> places{"shallows", "lagoon", "reef", "kelp", "wreck", "depths", "crystal"};
    // The total of file reads, picture uploads and glyphs finished so far. Two equal readings mean
    // that nothing was loaded between them.
    const auto waits = [] {
        using loading::Work;
        return loading::done(Work::FileRead) + loading::done(Work::PictureUpload) + loading::done(Work::GlyphMade);
    };
    open("", MainMenuPages::TitleMenu);
    for (const int shown : {3, 6, 0}) {
        SCOPED_TRACE(places[shown]);
        // As a stage leaves it for the menu; the first picture comes right after the load.
        MainMenuManager::TitleScreenNumber = shown;
        // The menu reloads into the same scene number, so only the count of loads can tell that it
        // has started again.
        const int loads = scenes::loads();
        play("call GameManager.ReloadScene");
        ASSERT_TRUE(driver().run_until([&] { return scenes::loads() > loads; }, 3));
        // Drawn before the count is taken, so that work done for the first picture belongs to the
        // load and only later work counts as late.
        draw_offscreen();
        const std::int64_t loaded = waits();
        play("wait 2.5");
        draw_offscreen();
        ASSERT_EQ(scenes::loads(), loads + 1);
        EXPECT_EQ(waits(), loaded) << "files, pictures and glyphs after the first picture";

        // Two sets are needed: one holds what the backdrops draw, the other what is in memory. A
        // picture loaded but never drawn would show up only in the second.
        std::set<std::string> drawn;
        for (const Ref<Backdrop>& backdrop : find_all<Backdrop>()) drawn.insert(backdrop->image.name());
        std::set<std::string> in_use;
        for (const Asset* asset : content::assets_in_use()) in_use.insert(asset->name);
        for (size_t place = 0; place < places.size(); ++place) {
            const std::string far = fmt::format("places/{}/far", places[place]);
            // Checked both ways: with 3 shown, "places/kelp/far" has to be in both sets and the
            // other six places in neither.
            EXPECT_EQ(drawn.contains(far), int(place) == shown) << far;
            EXPECT_EQ(in_use.contains(far), int(place) == shown) << far;
        }
    }
}

TEST_F(MainMenu, TheFinalLobbyOffersOnlyTheEpisodesReachedAndAtLastANewGame) {
    const char* episodes[] = {"Episode 1", "Episode 2", "Episode 3"};
    for (int reached = 0; reached <= 3; ++reached) {
        SCOPED_TRACE(reached);
        quit();
        open(fmt::format(
                 R"(set GameManager.gameData {{"clearChallenge4": true, "clearChallenge5": true, "finalLevel": {}}}
                            set GameManager.currentArea 3)",
                 reached),
             MainMenuPages::Lobby);
        // Reaching 0 offers the first episode alone, and 2 offers all three. Reaching 3 adds no
        // episode, only the new game.
        for (int episode = 0; episode < 3; ++episode) EXPECT_EQ(shows(episodes[episode]), episode <= reached);
        EXPECT_EQ(shows("New Game"), reached == 3);
    }
}

struct Areas {
    const char* progress;
    /// What the extra button says, if it is shown, and whether the final one is.
    const char* extra;
    bool final;
};

TEST_F(MainMenu, TheAreasOpenAlongTheStoryAndAllAtOnceInAnActionRun) {
    // The extra button counts top heroes until there are three, then its name follows the cleared
    // challenges. With `GameMode` at 1 both areas are open with nothing cleared. In a new game,
    // level 11 of the classic area opens the extra one without any count of top heroes.
    const Areas chain[] = {
        {R"("maxLevelProfileCountData": 2)", "Needs 3 heroes at the top level (2/3)", false},
        {R"("maxLevelProfileCountData": 3)", "Surface of the Memories", false},
        {R"("maxLevelProfileCountData": 3, "clearChallenge1": true, "clearChallenge2": true, "clearChallenge3": true)",
         "Bottom of the Kelmo", false},
        {R"("maxLevelProfileCountData": 3, "clearChallenge1": true, "clearChallenge2": true, "clearChallenge3": true, "clearChallenge4": true, "clearChallenge5": true)",
         "The Sea King's Lake", true},
        {R"("GameMode": 1)", "The Whole Kelmo", true},
        {R"("newGameCount": 1, "newGameClassicLevel": 5, "maxLevelProfileCountData": 3)", nullptr, false},
        {R"("newGameCount": 1, "newGameClassicLevel": 11)", "Surface of the Memories", false},
    };
    for (const Areas& areas : chain) {
        SCOPED_TRACE(areas.progress);
        quit();
        open(fmt::format("set GameManager.gameData {{{}}}", areas.progress));
        EXPECT_TRUE(shows("The Classic Kelmo"));
        if (areas.extra) {
            EXPECT_THAT(texts(), Contains(areas.extra));
        }
        EXPECT_EQ(shows("The End of the Kelmo"), areas.final);
    }
    // The locked area refuses and stays where it is.
    quit();
    open(R"(set GameManager.gameData {"maxLevelProfileCountData": 1})");
    // The wait is as long as a page change takes, so a menu that did move on would be caught by
    // the next check.
    play("click \"Needs 3 heroes at the top level (1/3)\"\nwait 2");
    EXPECT_EQ(MainMenuManager::instance->PageNumber, menu_page::selection);
    EXPECT_EQ(game().currentArea, Area::None);
}

TEST_F(MainMenu, AHeroEntersTheLevelsOfItsLevelAndTheSelectorTurnsPagesOnlyOnceOneIsAtTheTop) {
    open(R"(set GameManager.optionData.tutorialEnd true
            set GameManager.characterSlots.0 {"Class": 2, "Level": 3})");
    play("click \"The Classic Kelmo\"");
    EXPECT_THROW(play("click Profiles/Next"), std::exception)
        << "only the first three slots before a hero is at the top";
    // The wait gives a wrongly accepted start time to show itself; the request must still be the
    // menu's own scene. Level 3, clicked next, is allowed and leads to scene 5.
    play("click Warrior\nwait 2\nclick 4\nwait 3");
    EXPECT_EQ(scenes::requested(), MainMenuManager::scene) << "level 4 is too deep for a hero of level 3";
    play("click 3");
    EXPECT_TRUE(driver().run_until([] { return scenes::requested() == 5; }, 8));

    quit();
    // Pages hold three slots, so slot 4 lies on the second of them. One hero at the top level is
    // enough to unlock the arrows.
    open(R"(set GameManager.gameData.maxLevelProfileCountData 1
            set GameManager.characterSlots.4 {"Class": 2, "Level": 11})");
    play("click \"The Classic Kelmo\"\nclick Profiles/Next");
    EXPECT_TRUE(shows("Choose a hero 2 / 3"));
    EXPECT_TRUE(shows("= LV MAX ="));
}

TEST_F(MainMenu, TheChallengesLieInThreePlaces) {
    open(R"(set GameManager.gameData {"GameMode": 1})");
    play("click \"The Whole Kelmo\"\nwait 2");
    const std::vector<std::vector<const char*>> places{{"The Pirates", "Squid Invasion", "The Three Traitors"},
                                                       {"The Puppet Duo", "The Three-Headed Dog"},
                                                       {"The Empty Armour", "The Cursed Sword"}};
    for (const auto& challenges : places) {
        for (const char* challenge : challenges) EXPECT_TRUE(shows(challenge)) << challenge;
        // Also pressed after the last place, so the third press leads back to the first one.
        play("click PlaceArrows/Next");
    }
    EXPECT_TRUE(shows("The Pirates")) << "the arrows go round";
    play(R"(set GameManager.gameData {"clearChallenge0": true, "clearChallenge2": true, "clearChallenge3": true})");
    // Empty records leave the game data as just set, and the reload makes the menu read it anew.
    // The cleared challenges then put the Pirate King where the pirates were.
    open("");
    play("click \"The Whole Kelmo\"\nwait 2");
    EXPECT_TRUE(shows("The Pirate King"));
    EXPECT_FALSE(shows("The Pirates"));
}

class PartyEditing : public MainMenu {
protected:
    /// Top-level profiles: a magician in slot 0, knights in 1 and 2, and a low archer in 3.
    void open_challenge(int challenge, const std::string& more = "") {
        open(R"(set GameManager.gameData {"maxLevelProfileCountData": 3}
                set GameManager.characterSlots.0 {"Class": 4, "Level": 11}
                set GameManager.characterSlots.1 {"Class": 0, "Level": 11}
                set GameManager.characterSlots.2 {"Class": 0, "Level": 11}
                set GameManager.characterSlots.3 {"Class": 1, "Level": 7})" +
             more);
        // The area and the challenge are set by script once the menu is up, and only the last
        // step, opening the editor, is a click.
        play(fmt::format(
            "set GameManager.currentArea 2\ncall ExtraModes.SelectGame {}\nwait 2\nclick \"Choose the party\"",
            challenge));
    }
};

TEST_F(PartyEditing, ABannedClassIsRefusedAndARememberedOneIsDropped) {
    // The remembered values are slot numbers, despite the word class in their names: 0 is the
    // magician's slot and 1 the first knight's. Only the banned one is dropped, and its place
    // becomes -1, empty.
    open_challenge(4, "\nset GameManager.optionData.challenge4ClassA 0\nset GameManager.optionData.challenge4ClassB 1");
    EXPECT_EQ(game().selectedCharacterA, -1) << "the remembered magician is banned from this fight";
    EXPECT_EQ(game().selectedCharacterB, 1);
    play("click ChallengeInfo/Editor/Frame/Party/SlotA\nclick Members/Grid/S0");
    EXPECT_TRUE(shows("No magician or healer"));
    play("click Members/Grid/S3");
    EXPECT_EQ(game().selectedCharacterA, -1) << "a hero below the top level is ignored";
    // Slots 2 and 1 both hold knights, so the start is refused and no stage is requested. The
    // choice is remembered even so.
    play("click Members/Grid/S2\nclick Sink!");
    EXPECT_TRUE(shows("would argue")) << "two knights";
    EXPECT_EQ(settings().challenge4ClassA, 2);
    EXPECT_EQ(scenes::requested(), MainMenuManager::scene);
}

TEST_F(PartyEditing, TheFreePartyLiftsTheBanAndAValidPartyStarts) {
    // The same remembered party as in the test above; the one difference is the free party, which
    // lets the magician stay and the challenge start.
    open_challenge(4, R"(
        set GameManager.gameData.newGameFreeParty 1
        set GameManager.optionData.challenge4ClassA 0
        set GameManager.optionData.challenge4ClassB 1)");
    EXPECT_EQ(game().selectedCharacterA, 0);
    play("click Sink!");
    EXPECT_TRUE(driver().run_until([] { return scenes::requested() == 16; }, 8));
}

TEST_F(PartyEditing, SwappingAndLeavingKeepThePartyRemembered) {
    open_challenge(0);
    play("click ChallengeInfo/Editor/Frame/Party/SlotA\nclick Members/Grid/S0");
    play("click ChallengeInfo/Editor/Frame/Party/SlotB\nclick Members/Grid/S1");
    // Slot 1 already stands in place B. Choosing it for A moves 0 over to B, so no hero fills both
    // places.
    play("click ChallengeInfo/Editor/Frame/Party/SlotA\nclick Members/Grid/S1");
    EXPECT_EQ(game().selectedCharacterA, 1);
    EXPECT_EQ(game().selectedCharacterB, 0) << "choosing the other member swaps the two";
    play("key Escape\nwait 0.5");
    EXPECT_TRUE(shows("Choose the party")) << "the back key closes the editor";
    // The party was never started, only edited and closed with the back key, and that has to be
    // enough for it to be saved.
    play("restart\nuntil scene 1");
    EXPECT_EQ(settings().challenge0ClassA, 1);
    EXPECT_EQ(settings().challenge0ClassB, 0);
}

} // namespace
