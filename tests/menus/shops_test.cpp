#include "engine/audio/sound.h"
#include "game/menus/shops/limit_break_shop.h"
#include "support/stage_test.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// The shop pages on the small menu of tests/content, in front of a fresh Knight with `coins`.
class Shops : public StageTest {
protected:
    void enter(int coins) {
        choose(Area::Classic, 1);
        game().gameData.coinData = coins;
        play("scene shops\nwait 1");
    }
    static int warnings() { return Sound::named("warning").times_played(); }
    CharacterData& knight() { return *game().characterSlots[0]; }
    GameData& progress() { return game().gameData; }
};

TEST_F(Shops, UpgradesTakeTheirPricesAndMakeTheNextStagesHeroStrongerAfterARestart) {
    enter(10 + 100 + 250);
    open();
    const int plain_health = member().maxHealth;
    enter(10 + 100 + 250);
    play("click Upgrades\nwait 1.5\nlegible\nclick Health/Buy\nclick Skill1/Buy\nclick Skill2/Buy");
    EXPECT_EQ(progress().coinData, 0);
    EXPECT_EQ(knight().healthLevel, 2);
    EXPECT_EQ(knight().skill1Level, 2);
    EXPECT_EQ(knight().skill2Level, 1);
    EXPECT_EQ(knight().coinSpended, 360);
    EXPECT_THAT(play("texts"), HasSubstr("1200"));

    // The back key leaves the page, and saves on the way.
    play("key Escape\nwait 1");
    boot();
    EXPECT_EQ(knight().healthLevel, 2);
    EXPECT_EQ(knight().skill2Level, 1);
    EXPECT_EQ(progress().coinData, 0);
    game().currentArea = Area::Classic;
    game().selectedLevelNumber = 1;
    game().selectedCharacterA = game().selectedCharacterB = 0;
    open();
    EXPECT_EQ(member().maxHealth, plain_health + 150);
    EXPECT_TRUE(member().spawnedSkills[1]);
}

TEST_F(Shops, OneCoinShortOrAtTheTopNothingIsBoughtAndNothingChanges) {
    enter(39);
    knight().healthLevel = 2;
    knight().skill3Level = 3;
    play("click Upgrades\nwait 1.5");
    const int before = warnings();
    play("click Health/Buy\nclick Skill3/Buy");
    EXPECT_EQ(warnings(), before + 1);
    EXPECT_EQ(progress().coinData, 39);
    EXPECT_EQ(knight().healthLevel, 2);
    EXPECT_EQ(knight().skill3Level, 3);
    EXPECT_EQ(knight().coinSpended, 0);
    EXPECT_THAT(play("texts"), HasSubstr("MAX"));
}

TEST_F(Shops, HammeringABuyButtonBuysOnlyWhatTheCoinsPayFor) {
    enter(10 + 40 + 90 + 5);
    play("click Upgrades\nwait 1.5\nfocus Health/Buy");
    for (int press = 0; press < 12; ++press) play("pad South");
    EXPECT_EQ(knight().healthLevel, 4);
    EXPECT_EQ(progress().coinData, 5);
    play("pad East\nwait 1");
    boot();
    EXPECT_EQ(knight().healthLevel, 4);
}

TEST_F(Shops, TheRingsAreShownTogetherAndOneByOne) {
    enter(0);
    knight().ringDatas = {"Pearl", "None", "Fang"};
    game().AdjustRings();
    const std::string together = play("click Rings\nwait 1.5\nlegible\ntexts");
    EXPECT_THAT(together, HasSubstr("Health +200"));
    EXPECT_THAT(together, HasSubstr("Power +51%"));
    EXPECT_THAT(together, HasSubstr("Cooldown -2%"));
    const int before = warnings();
    play("click \"Place 2\"");
    EXPECT_EQ(warnings(), before + 1);
    const std::string alone = play("click \"Place 3\"\nlegible\ntexts");
    EXPECT_THAT(alone, HasSubstr("Power +40%"));
    EXPECT_THAT(alone, testing::Not(HasSubstr("Health")));
    EXPECT_THAT(play("click \"All rings\"\ntexts"), HasSubstr("Health +200"));
}

TEST_F(Shops, ASupportClassIsToldThatRingsDontShortenItsCooldown) {
    enter(0);
    knight().Class = int(characterClass::Healer);
    knight().ringDatas = {"Hourglass", "None", "None"};
    game().AdjustRings();
    const std::string shown = play("click Rings\nwait 1.5\ntexts");
    EXPECT_THAT(shown, HasSubstr("Support class"));
    EXPECT_THAT(shown, HasSubstr("No effect"));
}

TEST_F(Shops, ALimitBreakIsPaidOnceAPressAndEveryHeroOfTheNextStageCarriesIt) {
    enter(20000 + 40000 + 59999);
    play("click \"Limit Break\"\nwait 1.5\nlegible");
    for (int press = 0; press < 5; ++press) play("click Health/Buy");
    play("click Power/Buy\nclick Cooldown/Buy");
    EXPECT_EQ(progress().healthData, 2);
    EXPECT_EQ(progress().powerData, 1);
    EXPECT_EQ(progress().coolDownData, 0);
    EXPECT_EQ(progress().coinData, 9999);
    EXPECT_THAT(play("texts"), HasSubstr("2 / 30"));
    play("key Escape\nwait 1");
    boot();
    EXPECT_EQ(progress().healthData, 2);
    EXPECT_EQ(progress().coinData, 9999);
    game().currentArea = Area::Classic;
    game().selectedLevelNumber = 1;
    game().selectedCharacterA = game().selectedCharacterB = 0;
    open();
    EXPECT_EQ(member().maxHealth, 200 + 2 * 250);
}

TEST_F(Shops, TheLimitBreaksCapsFollowThePerksAndStopThere) {
    choose(Area::Classic, 1);
    progress().newGameHealth = 4;
    progress().newGamePower = 5;
    progress().healthData = 50;
    progress().coinData = 10'000'000;
    play("scene shops\nwait 1\nclick \"Limit Break\"\nwait 1.5\nclick Health/Buy");
    EXPECT_EQ(progress().healthData, 50);
    EXPECT_EQ(progress().coinData, 10'000'000);
    const std::string shown = play("texts");
    EXPECT_THAT(shown, HasSubstr("50 / 50"));
    EXPECT_THAT(shown, HasSubstr("0 / 30"));
    EXPECT_THAT(shown, HasSubstr("It can't get any better"));
}

TEST_F(Shops, APolishedTreasureCostsFiveMillionOnceAndLastsARestart) {
    enter(4'999'999);
    progress().jewelTearNecklace = 1;
    progress().seaKingsBoots = 2;
    const std::string picker = play("click \"Treasure Polisher\"\nwait 1.5\nlegible\ntexts");
    EXPECT_THAT(picker, HasSubstr("Sea King's Boots +"));
    EXPECT_THAT(picker, testing::Not(HasSubstr("Medal")));
    play("click \"Jewel Tear Necklace\"\nwait 0.5\nlegible\nclick Polish");
    EXPECT_EQ(progress().jewelTearNecklace, 1);
    EXPECT_THAT(play("texts"), HasSubstr("Not enough coins"));

    progress().coinData = 5'000'000;
    play("click Polish\nwait 0.3\nlegible");
    EXPECT_EQ(progress().jewelTearNecklace, 2);
    EXPECT_EQ(progress().coinData, 0);
    EXPECT_THAT(play("wait 3\ntexts"), HasSubstr("every 25 seconds"));
    boot();
    EXPECT_EQ(progress().jewelTearNecklace, 2);
    EXPECT_EQ(progress().coinData, 0);
}

} // namespace
