/*
 * Walks through the screens that begin a further cycle by scripted input and checks the texts
 * shown, the progress left behind and the scene that follows. The fixture fills progress with
 * values that a new cycle must either clear or keep, and saves them with one levelled hero. A test
 * changes progress before it calls enter(), since the setup starts from the mode and the unlocked
 * difficulty found there. The steps come in order: difficulty, mode, confirmation, then a start
 * that takes two presses.
 */
#include "game/core/message/message_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/new_game/new_game_manager.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// The new-game-plus setup, entered after a first cycle whose records are set by each test.
class NewGamePlus : public GameTest {
protected:
    // The values are chosen to show a reset: a story cycle takes coinData from 777 to 0 and
    // healthData from 30 to 10, while keyData and hardModeQuest survive. SaveAll() comes last, so
    // that the save holds the finished state.
    void SetUp() override {
        GameData& data = game().gameData;
        data.finalLevel = 3;
        data.coinData = 777;
        data.keyData = 4;
        data.healthData = 30;
        data.newGameHealth = 2;
        data.clearChallenge3 = true;
        data.hardModeQuest = 1;
        data.jewelTearNecklace = 2;
        CharacterData& hero = game().characterSlots[0].emplace();
        hero.Name = "Pip";
        hero.Level = 11;
        hero.ringDatas = {"Pearl", "None", "None"};
        game().AdjustRings();
        game().SaveAll();
    }
    std::string enter() { return play("scene 36\nwait 3.5\nlegible\ntexts"); }
    GameData& progress() { return game().gameData; }
};

TEST_F(NewGamePlus, AStoryCycleOnNormalStartsThroughTheStoryMessageWithTheRecordsReset) {
    progress().UnlockedDifficulty = 1;
    EXPECT_THAT(enter(), HasSubstr("Easy"));
    // By pad: to the right arrow, once on, and on to the next steps.
    play("focus Apply\npad Up\npad Right\nfocus Right\npad South\npad Down\npad Down\nfocus Apply");
    EXPECT_THAT(play("texts"), HasSubstr("Normal"));
    EXPECT_THAT(play("pad South\nwait 0.2\nlegible\ntexts"), HasSubstr("Story"));
    // Kept in a variable because another play() with this script would press the pad again.
    const std::string confirm = play("pad South\nwait 0.2\nlegible\ntexts");
    EXPECT_THAT(confirm, HasSubstr("New Game +"));
    EXPECT_THAT(confirm, HasSubstr("Story - Normal"));
    EXPECT_THAT(confirm, HasSubstr("Keys for the final clear : 3"));

    // One press only asks.
    EXPECT_THAT(play("focus Start\npad South\nwait 0.2\nlegible\ntexts"), HasSubstr("Really?"));
    EXPECT_EQ(progress().newGameCount, 0);
    play("pad South");
    // Input that goes on during the start must not begin a second cycle, so newGameCount still has
    // to be 1 below.
    for (int press = 0; press < 5; ++press) play("pad South\nkey Enter\nkey Escape");
    play("until scene 20 20");
    EXPECT_EQ(MessageManager::MessageKey, "StoryMode");
    EXPECT_EQ(progress().newGameCount, 1);
    EXPECT_EQ(progress().Difficulty, 1);
    EXPECT_EQ(progress().GameMode, 0);
    EXPECT_EQ(progress().coinData, 0);
    EXPECT_EQ(progress().keyData, 4);
    EXPECT_EQ(progress().healthData, 10);
    EXPECT_EQ(progress().finalLevel, 0);
    EXPECT_EQ(progress().newGameClassicLevel, 1);
    EXPECT_EQ(progress().jewelTearNecklace, 0);
    EXPECT_FALSE(progress().clearChallenge3);
    EXPECT_EQ(progress().hardModeQuest, 1);
    EXPECT_EQ(MainMenuManager::MainMenuTarget, MainMenuPages::TitleMenu);
    EXPECT_FALSE(MainMenuManager::ClickAnyKeyShowed);

    // The test body doesn't save, so what boot() brings back was written by the start itself. The
    // level survives, but the Pearl has become a Driftwood.
    boot();
    EXPECT_EQ(progress().newGameCount, 1);
    EXPECT_EQ(game().characterSlots[0]->Level, 11);
    EXPECT_EQ(game().characterSlots[0]->ringDatas[0], "Driftwood");
}

TEST_F(NewGamePlus, AnActionCycleGoesStraightToTheMenuWithTheFinalChapterOpen) {
    // Set before enter(), so the mode step already shows Action without a press on an arrow.
    progress().GameMode = 1;
    enter();
    EXPECT_THAT(play("click Next\nwait 0.2\ntexts"), HasSubstr("Action"));
    const std::string confirm = play("click Next\nwait 0.2\ntexts");
    EXPECT_THAT(confirm, HasSubstr("Action - Easy"));
    EXPECT_THAT(confirm, HasSubstr(": 1"));
    play("click Start\nclick Start\nuntil scene 1 20");
    EXPECT_EQ(progress().GameMode, 1);
    EXPECT_EQ(progress().finalLevel, 2);
    EXPECT_EQ(progress().newGameClassicLevel, 11);
    EXPECT_EQ(progress().newGameCount, 1);
}

TEST_F(NewGamePlus, ALockedDifficultyIsRefusedAndTheArrowsWrapRound) {
    enter();
    // Left from Easy wraps to Hard, and Right from Hard wraps back to Easy. The refused Next in
    // between leaves the difficulty question on screen.
    EXPECT_THAT(play("click Left\ntexts"), HasSubstr("Hard"));
    EXPECT_THAT(play("click Next\ntexts"), HasSubstr("Locked"));
    EXPECT_THAT(play("texts"), HasSubstr("How rough a sea?"));
    EXPECT_THAT(play("click Right\ntexts"), HasSubstr("Easy"));
    EXPECT_THAT(play("click Next\nwait 0.2\ntexts"), HasSubstr("What kind of dive?"));
}

TEST_F(NewGamePlus, ChoosingAgainForgetsTheFirstPressAndTheMenuButtonChangesNothing) {
    enter();
    play("click Next\nwait 0.2\nclick Next\nwait 0.2\nclick Start");
    // Choosing again returns to the first step, which is why two Next clicks are needed to reach
    // the confirmation a second time.
    play("click \"Choose again\"\nwait 0.2\nclick Next\nwait 0.2\nclick Next\nwait 0.2");
    EXPECT_THAT(play("texts"), testing::Not(HasSubstr("Really?")));
    play("key Escape\nkey Escape\nuntil scene 1 10");
    EXPECT_EQ(progress().newGameCount, 0);
    EXPECT_EQ(progress().coinData, 777);
}

TEST_F(NewGamePlus, TheLiftOffPieceOutlastsTheStartSequence) {
    enter();
    EXPECT_GE(NewGameManager::instance->Main.length(), 125);
}

} // namespace
