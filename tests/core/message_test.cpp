/*
 * Opens the message scene once per key and checks what the player reads and hears and which scene
 * comes next. The fixture sets the key and lets the scene start, then a reader presses through the
 * prompts and gathers the pages. Tests steer the outcome through shared state: the static
 * MessageKey, the progress, area and level held by the game manager, and the one SoundManager.
 * Those values outlive a single opening, so a test that opens several keys in a row sets them
 * again or relies on what was left.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/message/message_lines.h"
#include "game/core/message/message_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/main_menu_manager.h"
#include "support/game_test.h"

#include <climits>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

class Messages : public GameTest {
protected:
    // Puts the key in place before the two frames run. Callers use scene() straight afterwards
    // without a null check, so those frames must be enough for the manager to exist.
    void open(const std::string& key) {
        GameManager& manager = game();
        // The menu's first-run synopsis slows the music down, and these tests leave it half-way.
        SoundManager::instance->ChangePitchInstantly(1);
        manager.ChangeSceneTo(MessageManager::scene);
        MessageManager::MessageKey = key;
        driver().run_frames(2);
    }
    static Ref<MessageManager> scene() { return find_first<MessageManager>(); }
    static bool prompting() { return scene() && scene()->Triangle->active(); }

    /// Presses a key at every prompt until the scene is left, and returns the pages.
    List<std::string> read_to_the_end() {
        List<std::string> pages;
        const auto leaving = [] { return scenes::requested() != MessageManager::scene; };
        // A wait that runs out also ends the loop, so a stuck scene gives back the pages read so
        // far and the caller's checks fail instead of the test hanging. Leaving is tested again
        // after the wait, because no page may be read once another scene is requested. A prompt
        // still up after the press would add the same page twice.
        while (driver().run_until([&] { return prompting() || leaving(); }, 10) && !leaving()) {
            const Text& page = *scene()->Text;
            EXPECT_TRUE(page.active());
            EXPECT_LE(page.preferred_size().y, 290) << "too long for the scroll: " << page.text;
            pages.push_back(page.text);
            play("key Space");
        }
        return pages;
    }
};

// Rows fill these fields by position, so a new field belongs at the end: in a row ending in 0, 1
// the numbers are new_games and top_profiles.
struct Route {
    const char* key;
    int destination;
    /// Terms whose lines make up the pages, and words that must be among them.
    std::vector<const char*> terms, words = {};
    // These decide which terms appear. Reward shows nothing at 0 top profiles, HiddenClass and
    // Level at 2, Level and NewArea at 3, Level alone at 6 and nothing again at 7.
    int new_games = 0, top_profiles = 0;
    // Area and level choose the destination of some keys: TipHealer leads to 12 from Classic level
    // 11, but to 21 from Final level 1.
    Area area = Area::Classic;
    int level = 3;
};

TEST_F(Messages, EveryKeyShowsItsLinesAndLeavesByItsRoute) {
    const Route routes[] = {
        {"StartStory", 1, {"StartStory"}, {"Quenn Kelmo", "Demon King Poseidon"}},
        {.key = "StartStory", .destination = 5, .terms = {"StartStory"}, .new_games = 1},
        {"Classic1", 1, {"Classic1"}},
        {"Classic2", 1, {"Classic2"}, {"Surface of the Memories"}},
        {"Classic3", 1, {"Classic3"}},
        {"Classic4", 1, {"Classic4"}},
        {"Classic5", 1, {"Classic5", "CharacterCreate", "HiddenClass"}, {"Poseidon", " : Magician"}, 0, 1},
        {"Classic5", 1, {"Classic5"}, {}, 1, 1},
        {"Reward", 1, {}, {}, 0, 0},
        {"Reward", 1, {"HiddenClass", "Level"}, {" : Healer , Guardian , Summoner"}, 0, 2},
        {"Reward", 1, {"Level", "NewArea"}, {}, 0, 3},
        {"Reward", 1, {"Level"}, {}, 0, 6},
        {"Reward", 1, {}, {}, 0, 7},
        {"PirateKing", 1, {"PirateKing"}},
        {"Acrobats", 1, {"Acrobats", "KerberosDragon"}},
        {"DemonKingPoseidon", 1, {"DemonKingPoseidon"}, {"Demon King Poseidon"}},
        {"UnlockedExtraMenu", 1, {"UnlockedExtraMenu", "UnlockedNewGamePlus"}},
        {"UnlockedNewClasses", 1, {"HiddenClass"}, {" : Warrior , Wizard , Paladin"}},
        {"NewGamePlus", 35, {"NewGamePlus"}, {"New Game +<"}, 0, 0, Area::Final, 999},
        {"NewGamePlus", 35, {"NewGamePlus"}, {"New Game +3<"}, 2, 0, Area::Final, 999},
        {"NewGamePlusReward", 1, {}},
        {"NewGamePlusClass", 1, {"NewGamePlusClass"}},
        {"StoryMode", 1, {"StoryMode"}},
        {"NewInputDevice", 2, {"NewInputDevice"}},
        {"TipHealer", 12, {"TipHealer"}, {}, 0, 0, Area::Classic, 11},
        {"TipHealer", 21, {"TipHealer"}, {}, 0, 0, Area::Final, 1},
        {"TipGuardian", 28, {"TipGuardian"}, {}, 0, 0, Area::Final, 3},
        {"TipGuardian", 1, {"TipGuardian"}, {}, 0, 0, Area::None, 0},
        {"TipElectric", 14, {"TipElectric"}, {}, 0, 0, Area::Extra, 2},
        {"TipBossReplay", 13, {"TipBossReplay"}, {}, 0, 0, Area::Extra, 0},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.key);
        // All progress is written again for each row, since the same game carries on from one row
        // to the next.
        game().gameData.newGameCount = route.new_games;
        game().gameData.maxLevelProfileCountData = route.top_profiles;
        game().currentArea = route.area;
        game().selectedLevelNumber = route.level;
        game().characterSlots[0].emplace();
        open(route.key);
        const List<std::string> pages = read_to_the_end();
        EXPECT_EQ(scenes::requested(), route.destination);
        EXPECT_EQ(MessageManager::MessageKey, "None");

        // Each line of a term is one page, in the order of the row's terms. A row without terms
        // expects the scene to leave without a single prompt.
        List<std::string> lines;
        for (const std::string term : route.terms)
            for (const std::string& line : split(text::table().at("Messages/" + term), '\n')) lines.push_back(line);
        // This has to stop the test, as the loop below uses the page number as an index into
        // lines.
        ASSERT_EQ(pages.size(), lines.size());
        std::string all;
        for (int page = 0; page < pages.size(); ++page) {
            // Only the part before the first placeholder can be compared, as the rest is filled in
            // at run time. Without a placeholder find gives npos, and substr then takes the whole
            // line.
            EXPECT_THAT(pages[page], testing::StartsWith(lines[page].substr(0, lines[page].find("{["))));
            all += pages[page];
        }
        EXPECT_THAT(all, Not(HasSubstr("{[")));
        for (const char* word : route.words) EXPECT_THAT(all, HasSubstr(word));
    }
}

// The line names the count plus one: a count of 2 reads +3 in the routes above. At INT_MAX that
// addition would overflow a signed int, so the name must stay at 2147483647.
TEST_F(Messages, TheNewGameLineCountsOnToTheLargestIntWithoutWrappingRound) {
    boot();
    GameData progress;
    progress.newGameCount = INT_MAX;
    EXPECT_THAT(NextNewGameName(progress), HasSubstr("+2147483647"));
}

TEST_F(Messages, EachKeyOpensWithItsSoundsAndMusic) {
    struct Opening {
        const char* key;
        const char* sounds;
        /// The music once the first page is up; empty for silence.
        const char* music;
    };
    // The sounds are written in the order of the array below, each once and followed by a space,
    // because that is how the heard string is put together.
    const Opening openings[] = {
        {"Classic2", "apply ", "music/lobby"},
        {"Reward", "reward fanfare apply ", "music/message"},
        {"UnlockedExtraMenu", "reward fanfare ", "music/message"},
        {"StoryMode", "reward fanfare ", "music/message"},
        {"PirateKing", "warning ", ""},
        {"NewGamePlusReward", "warning ", ""},
        {"NewInputDevice", "apply warning ", ""},
        {"Classic5", "apply ", "music/message"},
        {"DemonKingPoseidon", "", ""},
        {"TipElectric", "warning ", ""},
    };
    const Sound sounds[] = {Sound::named("reward"), Sound::named("fanfare"), Sound::named("apply"),
                            Sound::named("warning")};
    game().gameData.maxLevelProfileCountData = 1;
    game().selectedLevelNumber = 4; // before the last challenge, Poseidon's message silences the music
    SoundManager& music = *SoundManager::instance;
    // Started once, before the loop. Music carries over between rows, so the order of the rows
    // matters for a key that leaves the current piece alone.
    music.ChangeMusic(Sound::named("music/lobby"));
    for (const auto& [key, expected, piece] : openings) {
        // The play counts keep growing over the rows, so only the difference from these tells what
        // this opening played.
        int before[std::size(sounds)];
        for (int index = 0; index < std::ssize(sounds); ++index) before[index] = sounds[index].times_played();
        open(key);
        play("wait 1.6");
        std::string heard;
        for (int index = 0; index < std::ssize(sounds); ++index)
            if (sounds[index].times_played() > before[index]) heard += sounds[index].name() + " ";
        EXPECT_EQ(heard, expected) << key;
        EXPECT_EQ(music.GetCurrentClip() ? music.GetCurrentClip().name() : "", piece) << key;
        if (key == std::string_view("Reward")) {
            // Hardly more than 1.6 s have passed since the opening, so such a position means that
            // the piece did not start from its beginning.
            EXPECT_GT(music.GetCurrentMusicPoint(), 29.5) << "well into the piece";
        }
    }
}

// Text that is still empty after 0.7 s means that the first wait is still running.
TEST_F(Messages, OnlyANewInputDeviceSkipsTheFirstWait) {
    for (const auto& [key, early] : {std::pair{"NewInputDevice", true}, {"TipGuardian", false}}) {
        open(key);
        play("wait 0.7");
        EXPECT_EQ(!scene()->Text->text.empty(), early) << key;
    }
}

TEST_F(Messages, EachLineFlickersTenTimesAndThenStandsStillForTheWaitBeforeThePrompt) {
    open("Classic1");
    ASSERT_TRUE(driver().run_until([] { return !scene()->Text->text.empty(); }));
    const Text& page = *scene()->Text;
    const std::string first = page.text;
    // The first toggle comes with the line, in the frame that shows it.
    int toggles = 1;
    bool shown = page.active();
    double last_toggle = timing::now();
    // The limit of 5 s counts from the last toggle, so a long flicker is allowed but a scene that
    // neither toggles nor prompts ends the loop and fails below.
    while (!prompting() && timing::now() < last_toggle + 5) {
        driver().run_frames();
        if (page.active() != shown) ++toggles, shown = page.active(), last_toggle = timing::now();
    }
    ASSERT_TRUE(prompting());
    EXPECT_EQ(page.text, first);
    EXPECT_EQ(toggles, 10);
    EXPECT_TRUE(page.active());
    // Toggles are noticed only after a whole frame, so the measured wait may fall short of 1.5 s
    // by one frame.
    EXPECT_GE(timing::now() - last_toggle, 1.5 - timing::delta()) << "the wait ran alongside the flicker";
}

TEST_F(Messages, AKeyCountsOnlyWhileThePromptShows) {
    open("Classic1");
    ASSERT_TRUE(driver().run_until([] { return !scene()->Text->text.empty(); }));
    const std::string first = scene()->Text->text;
    // The wait is long enough for the prompt to appear, so a press that had been remembered would
    // have turned the page by then. The pointer press that follows does turn it.
    play("key Space\nwait 3");
    EXPECT_EQ(scene()->Text->text, first);
    play("pointer 900 500 down");
    EXPECT_NE(scene()->Text->text, first);
}

TEST_F(Messages, ThePirateKingInterruptsTheMusicAndItResumes) {
    open("PirateKing");
    SoundManager& sound = *SoundManager::instance;
    // Started after the scene has opened, so that the interruption finds a piece playing at a
    // known position, 30 s.
    sound.ChangeMusicCertainTime(Sound::named("music/lobby"), 30);
    ASSERT_TRUE(driver().run_until(prompting));
    EXPECT_FALSE(sound.GetCurrentClip());
    play("key Space\nwait 5\nkey Space");
    EXPECT_EQ(sound.GetCurrentClip().name(), "music/lobby");
    // The piece goes on from where it was stopped. Had it run on unheard, the wait of 5 s alone
    // would have taken it past 35.
    EXPECT_NEAR(sound.GetCurrentMusicPoint(), 31.3, 0.3);
}

TEST_F(Messages, PoseidonTurnsTheMenuToTheSelectionScreen) {
    open("DemonKingPoseidon");
    // Set to another page after opening, so that the change seen at the prompt can only come from
    // the running message.
    MainMenuManager::MainMenuTarget = MainMenuPages::Lobby;
    ASSERT_TRUE(driver().run_until(prompting));
    EXPECT_EQ(MainMenuManager::MainMenuTarget, MainMenuPages::SelectionScreen);
    EXPECT_EQ(MainMenuManager::TitleScreenNumber, 4);
}

} // namespace
