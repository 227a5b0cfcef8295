/*
 * Drives the extras scene with scripted input and checks what its pages do to the player's
 * records. A test writes its records into the live game data, then calls `enter`, which saves
 * them, loads scene 37 and may open a page. From there it clicks, presses and waits through
 * `play`, and reads back the game data, the visible texts or the running count of warning sounds.
 * Several tests finish with a restart, so that the values compared last have come through the save
 * and not just stayed in memory.
 */
#include "engine/audio/sound.h"
#include "game/core/camera/camera_letter_box.h"
#include "game/menus/extras/graphic_test.h"
#include "game/menus/extras/key_quest.h"
#include "game/menus/extras/sound_test.h"
#include "game/menus/main_menu_manager.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

/// The extras scene after a finished story, with records set by each test before `enter`.
class Extras : public GameTest {
protected:
    void SetUp() override {
        game().gameData.finalLevel = 3;
        // These numbers are static and outlive a single test, so a page left open by one test
        // would otherwise greet the next.
        KeyQuestPage::PageNumber = GraphicTest::Number = SoundTest::Number = 0;
    }
    /// Opens the scene, waits for the hub to become usable, and goes to one of its pages.
    std::string enter(const std::string& page = "") {
        // The save comes before the scene loads, so whatever a test wants in that save has to be
        // set before it calls `enter`.
        game().SaveAll();
        play("scene 37\nwait 3\nlegible");
        if (page.empty()) return play("texts");
        return play(fmt::format("click \"{}\"\nwait 1.5\nlegible\ntexts", page));
    }
    // The count only grows, so tests note it before a refused click and expect one more
    // afterwards.
    static int warnings() { return Sound::named("warning").times_played(); }
    GameData& progress() { return game().gameData; }
};

TEST_F(Extras, TheHubHasTheFocusAndLeadsBackToTheTitleWithNothingChosen) {
    // Both selections start at something other than their cleared values, `None` and -1, so the
    // checks at the end prove that leaving the scene cleared them.
    game().currentArea = Area::Classic;
    game().selectedCharacterA = 0;
    enter();
    play("focus \"Key Quests\"\npad Down\npad Right\nfocus \"Calmer Seas\"\npad South\nwait 1.5\nlegible");
    EXPECT_THAT(play("texts"), HasSubstr("as calm as it gets"));
    play("key Escape\nwait 1.5\nkey Escape\nkey Escape\nuntil scene 1 10");
    EXPECT_EQ(game().currentArea, Area::None);
    EXPECT_EQ(game().selectedCharacterA, -1);
    EXPECT_EQ(MainMenuManager::MainMenuTarget, MainMenuPages::TitleMenu);
}

TEST_F(Extras, ADoneQuestPaysOneKeyOnceAndAnOpenOneNothing) {
    // A quest moves from 1, done, to 2, paid. The knight's is left as it starts, so opening it
    // only sounds the warning.
    progress().warriorQuest = 1;
    progress().hardModeQuest = 1;
    enter("Key Quests");
    const int before = warnings();
    play("click Knight/Open");
    EXPECT_EQ(warnings(), before + 1);
    play("click Warrior/Open");
    // A paid quest can't be clicked again: `play` throws when it can't carry out a click, and the
    // key count stays at 1.
    EXPECT_THROW(play("click Warrior/Open"), std::exception);
    EXPECT_EQ(progress().keyData, 1);
    EXPECT_EQ(progress().warriorQuest, 2);
    EXPECT_THAT(play("texts"), HasSubstr("Key claimed"));

    // The second group, reached by wrapping round backwards, is remembered after the scene is left.
    play("click Earlier\nwait 0.2\nlegible\nclick Hard/Open");
    EXPECT_EQ(progress().keyData, 2);
    play("restart\nuntil scene 1");
    EXPECT_EQ(progress().keyData, 2);
    EXPECT_EQ(progress().hardModeQuest, 2);
    EXPECT_EQ(KeyQuestPage::PageNumber, 0);
}

TEST_F(Extras, AStoryOpensWithBothOfItsQuestsOrWithThePassForOneKey) {
    // One finished quest doesn't open the first story. The second opens with its quests at 1, so
    // they needn't have been paid out.
    progress().knightQuest = 2;
    progress().magicianQuest = 1;
    progress().healerQuest = 1;
    progress().keyData = 1;
    enter("Epilogues");
    const int before = warnings();
    play("click First");
    EXPECT_EQ(warnings(), before + 1);
    EXPECT_THAT(play("click Second\nwait 0.2\nlegible\ntexts"), HasSubstr("theatre"));
    play("key Escape\nwait 0.2\nclick List/Help\nwait 0.2\nclick Buy");
    EXPECT_THAT(play("texts"), HasSubstr("Press again"));
    // Leaving the help page forgets the first press.
    play("click Close\nwait 0.2\nclick List/Help\nwait 0.2\nclick Buy");
    // Two presses have been made by now, one on each visit to the help page, and the key is still
    // there. Only two presses within one visit spend it.
    EXPECT_EQ(progress().keyData, 1);
    play("click Buy\nwait 0.2\nlegible");
    EXPECT_EQ(progress().keyData, 0);
    EXPECT_EQ(progress().newGameEpiloguePass, 1);
    // With the pass held, the help button can no longer be clicked, so a second key can't be spent
    // on it.
    EXPECT_THROW(play("click List/Help"), std::exception);
    play("focus List/Leave\nclick First\nwait 0.2");
    EXPECT_THAT(play("texts"), HasSubstr("filed a complaint"));
    play("restart\nuntil scene 1");
    EXPECT_EQ(progress().newGameEpiloguePass, 1);
}

TEST_F(Extras, ThePerksCostKeysAndRaiseWhatTheyPromise) {
    progress().keyData = 4;
    progress().healthData = 3;
    progress().jewelTearNecklace = 2;
    enter("Perk Shop");
    play("click \"Deep Lungs\"\nwait 0.2\nlegible\nclick Buy");
    // Eight more presses land while the purchase runs. One perk is charged all the same: 4 keys
    // become 3, and the health goes up one step, from 3 to 5.
    for (int press = 0; press < 4; ++press) play("pad South\nkey Enter");
    play("wait 2.5");
    EXPECT_EQ(progress().newGameHealth, 1);
    EXPECT_EQ(progress().healthData, 5);
    EXPECT_EQ(progress().keyData, 3);
    EXPECT_THAT(play("texts"), HasSubstr("(1/4)"));

    // This perk costs the three keys that are left. The necklace count, already 2, stays as it
    // was, while the medal, which the test didn't set, becomes 1.
    play("click \"Family Heirlooms\"\nwait 0.2\nclick Buy\nwait 2.5");
    EXPECT_EQ(progress().newGameTreasure, 1);
    EXPECT_EQ(progress().jewelTearNecklace, 2);
    EXPECT_EQ(progress().demonRaceMedal, 1);
    EXPECT_EQ(progress().keyData, 0);

    // Too few keys: the notice, and nothing else.
    const std::string refused = play("click \"The Acrobats\"\nwait 0.2\nclick Buy\nlegible\ntexts");
    EXPECT_THAT(refused, HasSubstr("Not enough keys"));
    EXPECT_EQ(progress().newGameAcrobats, 0);
    EXPECT_FALSE(progress().powerUpMagician);
    play("key Escape\nwait 0.2");

    // The keys are added while the shop is open, so the purchase has to read the live count and
    // not one taken when the page opened.
    progress().keyData = 3;
    play("click \"The Acrobats\"\nwait 0.2\nclick Buy\nwait 2.5");
    EXPECT_TRUE(progress().powerUpMagician);
    EXPECT_TRUE(progress().powerUpHealer);
    // The next stage spawns the powered-up forms.
    EXPECT_EQ(game().playerTemplates[int(characterClass::Magician)], game().powerUpMagician);
    EXPECT_EQ(game().playerTemplates[int(characterClass::Healer)], game().powerUpHealer);
    play("restart\nuntil scene 1");
    EXPECT_EQ(progress().newGameAcrobats, 1);
    // Still 5 after the restart: loading a save with the perk in it must not add the raise a
    // second time.
    EXPECT_EQ(progress().healthData, 5);
}

TEST_F(Extras, ASoldOutPerkRefusesAndSaysSo) {
    // Nine keys rule out a lack of keys as the reason for the refusal. This perk is sold out after
    // one purchase, where Deep Lungs counts up to four.
    progress().keyData = 9;
    progress().newGameSynergy = 1;
    enter("Perk Shop");
    const std::string panel = play("click \"Old Friends\"\nwait 0.2\ntexts");
    EXPECT_THAT(panel, HasSubstr("Sold out"));
    const int before = warnings();
    play("click Buy");
    EXPECT_EQ(warnings(), before + 1);
    EXPECT_EQ(progress().keyData, 9);
}

TEST_F(Extras, TheDifficultyComesDownOneStepForTwoPressesAndStopsAtEasy) {
    progress().Difficulty = 2;
    enter("Calmer Seas");
    play("click Yes");
    EXPECT_EQ(progress().Difficulty, 2);
    play("focus Yes\nclick Yes");
    // Ten further presses arrive while the change is under way. They must not count as another
    // pair, or the difficulty would fall from 2 past 1 in a single visit.
    for (int press = 0; press < 5; ++press) play("pad South\nkey Enter");
    play("wait 5");
    EXPECT_EQ(progress().Difficulty, 1);
    EXPECT_THAT(play("legible\ntexts"), HasSubstr("Difficulty: Normal"));
    // The page is left and opened again before the next step, which again takes two presses: 1
    // becomes 0.
    play("click Back\nwait 1.5\nclick \"Calmer Seas\"\nwait 1.5\nclick Yes\nclick Yes\nwait 5");
    EXPECT_EQ(progress().Difficulty, 0);
    play("click Back\nwait 1.5\nclick \"Calmer Seas\"\nwait 1.5");
    const std::string at_easy = play("legible\ntexts");
    EXPECT_THAT(at_easy, HasSubstr("as calm as it gets: Easy"));
    EXPECT_THAT(at_easy, Not(HasSubstr("Yes")));
    play("focus Alone/Leave\nrestart\nuntil scene 1");
    EXPECT_EQ(progress().Difficulty, 0);
}

TEST_F(Extras, EachFilterAppliesOnceItsDifficultyIsUnlocked) {
    progress().UnlockedDifficulty = 1;
    const std::string shown = enter("Screen Filters");
    EXPECT_THAT(shown, HasSubstr("Unlock Hard to use it"));
    EXPECT_THAT(shown, Not(HasSubstr("Unlock Normal")));
    const List<std::pair<std::string, int>> filters{
        {"Old television", 1}, {"Older television", 2}, {"Comic book", 3}, {"None", 0}};
    for (const auto& [name, number] : filters) {
        play(fmt::format("click \"{}\"", name));
        EXPECT_EQ(CameraLetterBox::Shader, number) << name;
    }
    const int before = warnings();
    play("click \"Big pixels\"");
    EXPECT_EQ(CameraLetterBox::Shader, 0);
    EXPECT_EQ(warnings(), before + 1);
}

TEST_F(Extras, TheMakersGiftIsPaidOnceAfterItsWaitHoweverOftenTheBellRings) {
    enter("From the Makers");
    // Six rings half a second apart take about three seconds, and nothing has been paid by then.
    // The page can't be left during the wait either.
    for (int press = 0; press < 6; ++press) play("click \"Ring the bell\"\nwait 0.5");
    EXPECT_EQ(progress().coinData, 0);
    EXPECT_THROW(play("click Page/Back"), std::exception);
    play("wait 3");
    // One payment for six rings. The flag set with it hides the bell, also after a restart, so the
    // gift can't be asked for again.
    EXPECT_EQ(progress().coinData, 1'000'000);
    EXPECT_TRUE(progress().subscribleData);
    EXPECT_THAT(play("legible\ntexts"), Not(HasSubstr("Ring the bell")));
    play("restart\nuntil scene 1");
    EXPECT_EQ(progress().coinData, 1'000'000);
    enter("From the Makers");
    EXPECT_THAT(play("texts"), Not(HasSubstr("Ring the bell")));
}

TEST_F(Extras, TheGalleryAndTheSoundTestKeepTheirPlaceAndPlayTheGamesOwnMusic) {
    enter("Gallery");
    play("click Gallery/Previous\nclick Gallery/Previous");
    const int picture = GraphicTest::Number;
    // Stepping back from picture 0 wraps round to the end of the gallery, so two steps back give a
    // number above 0.
    EXPECT_GT(picture, 0);
    play("click Gallery/Back\nwait 1.5\nclick \"Sound Test\"\nwait 1.5\nclick SoundTest/Next");
    EXPECT_THAT(play("texts"), HasSubstr("The Squid Will See You Now"));
    const int plays = Sound::named("music/lobby").times_played();
    play("click Play\nwait 0.5");
    EXPECT_EQ(Sound::named("music/lobby").times_played(), plays + 1);
    // From track 1, two steps back pass track 0 and wrap round to the last one. That title is
    // expected again after the scene has been reloaded.
    play("click SoundTest/Previous\nclick SoundTest/Previous\nclick Play\nwait 0.2");
    EXPECT_THAT(play("texts"), HasSubstr("A Good Boy"));
    play("click Stop\nclick SoundTest/Back\nwait 1.5");
    play("scene 37\nwait 3\nclick Gallery\nwait 1.5");
    EXPECT_EQ(GraphicTest::Number, picture);
    EXPECT_THAT(play("click Gallery/Back\nwait 1.5\nclick \"Sound Test\"\nwait 1.5\ntexts"), HasSubstr("A Good Boy"));
}

} // namespace
