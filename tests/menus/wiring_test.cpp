/*
 * Plays short scripts against the menus and checks the texts and objects that they bring up. The
 * lobby helper writes a finished hero and the matching progress straight into the game's state
 * before it loads the scene, while other tests go to a scene by its number. The last test plays no
 * script: it asks the text table for keys that are joined from parts.
 */
#include "engine/ui/text/terms.h"
#include "game/menus/extras/epilogues.h"
#include "game/menus/extras/more_games.h"
#include "game/menus/main_menu_manager.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

class MenuWiring : public GameTest {
protected:
    /// Opens the main menu on the lobby of an area, for a hero at the top level.
    std::string lobby(Area area) {
        // emplace() replaces a hero who is already in the slot, so a test that calls this several
        // times starts each lobby from the same hero.
        CharacterData& hero = game().characterSlots[0].emplace();
        hero.Name = "Pip";
        hero.Level = StoredProfile::top_level;
        game().gameData.finalLevel = 3;
        game().gameData.maxLevelProfileCountData = 1;
        game().optionData.tutorialEnd = true;
        game().currentArea = area;
        game().selectedCharacterA = 0;
        // The page and the flag are static and must be set before the script below loads the
        // scene.
        MainMenuManager::MainMenuTarget = MainMenuPages::Lobby;
        MainMenuManager::ClickAnyKeyShowed = true;
        return play("scene 1\nwait 2\ntexts");
    }
};

TEST_F(MenuWiring, EachLobbyOffersOnlyItsOwnShops) {
    const std::string classic = lobby(Area::Classic);
    EXPECT_THAT(classic, HasSubstr("Upgrades"));
    EXPECT_THAT(classic, HasSubstr("Rings"));
    EXPECT_THAT(classic, Not(HasSubstr("Secret shops")));
    for (Area lower : {Area::Extra, Area::Final}) {
        const std::string shown = lobby(lower);
        EXPECT_THAT(shown, HasSubstr("Secret shops"));
        EXPECT_THAT(shown, Not(HasSubstr("Upgrades")));
    }
}

TEST_F(MenuWiring, BothMoreGamesPagesPayCoinsAndThereAreThreeEpilogues) {
    // Each of the two scenes must hold exactly one such page, which also makes pages[0] valid
    // below.
    for (int scene : {MainMenuManager::scene, 37}) {
        play(fmt::format("scene {}\nwait 0.5", scene));
        const List<Ref<MoreGames>> pages = find_all<MoreGames>();
        ASSERT_EQ(pages.size(), 1) << scene;
        EXPECT_EQ(pages[0]->Reward, MoreGames::RewardType::Coin) << scene;
    }
    // The loop ended on scene 37, so the epilogues are looked up there.
    EXPECT_EQ(find_first<Epilogues>()->EpiloguePages.size(), 3);
}

TEST_F(MenuWiring, TheStoryModePromisesNoCoins) {
    play("scene 36\nwait 3.5\nclick Next\nwait 0.3\nclick Right");
    // Only the texts listed by this second script are searched; the output of the first is
    // dropped.
    const std::string story = play("click Left\ntexts");
    EXPECT_THAT(story, HasSubstr("Every story scene plays again"));
    EXPECT_THAT(story, Not(HasSubstr("coin")));
    EXPECT_THAT(story, Not(HasSubstr("000")));
}

TEST_F(MenuWiring, EveryKeyThatTheShopsPutTogetherHasAText) {
    game();
    // "Easy" gives two keys, NewGame/DifficultyLevelEasy and NewGame/DifficultyLevelEasyInfo.
    for (const char* difficulty : {"Easy", "Normal", "Hard"})
        for (const char* part : {"", "Info"})
            EXPECT_TRUE(text::has(fmt::format("NewGame/DifficultyLevel{}{}", difficulty, part))) << difficulty << part;
    for (const char* treasure : {"JewelTearNecklace", "DemonRaceMedal", "SeaKingsBoots"})
        for (const char* part : {"", "Effect", "Info"})
            EXPECT_TRUE(text::has(fmt::format("Treasure/{}{}", treasure, part))) << treasure << part;
    for (int line = 1; line <= 3; ++line) EXPECT_TRUE(text::has(fmt::format("SecretShop/LasthalePowerInfo{}", line)));
}

} // namespace
