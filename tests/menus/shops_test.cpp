/*
 * Plays the menu's shops by mouse, keys and pad, and checks coins, levels, rings and treasures
 * after each purchase or refusal. The fixtures prepare heroes and progress first and load the
 * lobby afterwards, and the scripts then open a shop from there. Many tests end with boot(), which
 * shows that the shop saved its sale, and some go on to open a stage to see the purchase at work
 * on a hero. Extra presses are mixed in to prove that a sale or ceremony doesn't run twice.
 */
#include "engine/audio/sound.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/shops/legendary_shop.h"
#include "support/stage_test.h"

#include <climits>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// The main menu, opened on the lobby of an area for two Knights with `coins`.
class Shops : public StageTest {
protected:
    // The coins are set between choose() and lobby(), so the scene loads with the amount already
    // in place. Calling it again returns from a stage to the lobby.
    void enter(int coins, Area area = Area::Classic) {
        choose(area, 1, 4);
        game().gameData.coinData = coins;
        lobby();
    }
    // Both statics are set before scene 1 loads, as they decide where the menu opens. Kept apart
    // from enter() so that a test can change progress after choose() and before the menu loads.
    void lobby() {
        MainMenuManager::MainMenuTarget = MainMenuPages::Lobby;
        MainMenuManager::ClickAnyKeyShowed = true;
        play("scene 1\nwait 2");
    }
    /// From the lobby of the Extra or Final area, through the secret shops' page.
    static std::string secret(const std::string& shop) {
        // Stops right after the click on the shop, so the caller has to add its own wait before
        // using the page.
        return fmt::format("click \"Secret shops\"\nwait 1.5\nclick SecretShops/{}", shop);
    }
    // A running total, so tests compare it with a count taken just before the action.
    static int warnings() { return Sound::named("warning").times_played(); }
    // Looks the hero up at each call, so that it can be used again after boot().
    CharacterData& knight() { return *game().characterSlots[0]; }
    GameData& progress() { return game().gameData; }
};

TEST_F(Shops, UpgradesTakeTheirPricesAndMakeTheNextStagesHeroStrongerAfterARestart) {
    enter(10 + 100 + 250);
    // Measures the health of a hero without upgrades, as the baseline for the comparison after the
    // restart.
    open();
    const int plain_health = member().maxHealth;
    enter(10 + 100 + 250);
    // The coins match the three prices exactly, so a wrong price would leave coins over or make
    // one of the purchases fail.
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
    // Both players take the hero in slot 0, the one that got the upgrades.
    game().selectedCharacterA = game().selectedCharacterB = 0;
    open();
    EXPECT_EQ(member().maxHealth, plain_health + 150);
    // Index 1 is skill 2, which the hero didn't have before the purchase raised it from level 0 to
    // 1.
    EXPECT_TRUE(member().spawnedSkills[1]);
}

TEST_F(Shops, OneCoinShortOrAtTheTopNothingIsBoughtAndNothingChanges) {
    // Health costs 40 at level 2, so 39 is one coin short. Skill 3 is at its top level.
    enter(39);
    knight().healthLevel = 2;
    knight().skill3Level = 3;
    play("click Upgrades\nwait 1.5");
    const int before = warnings();
    play("click Health/Buy\nclick Skill3/Buy");
    // Two clicks, but one warning between them: the refusal for lack of coins and the click at the
    // top level don't both sound it.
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
    // The 145 coins pay 10, 40 and 90 for levels 2, 3 and 4. The nine presses that follow find 5
    // coins and must change nothing.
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
    // Needed after every direct change to ringDatas: it brings the equipped rings in line with the
    // names.
    game().AdjustRings();
    const std::string together = play("click Rings\nwait 1.5\nlegible\ntexts");
    EXPECT_THAT(together, HasSubstr("Health +200"));
    EXPECT_THAT(together, HasSubstr("Power +51%"));
    EXPECT_THAT(together, HasSubstr("Cooldown -2%"));
    const int before = warnings();
    // Place 2 holds no ring, so the click is answered by a warning.
    play("click \"Place 2\"");
    EXPECT_EQ(warnings(), before + 1);
    const std::string alone = play("click \"Place 3\"\nlegible\ntexts");
    // Fang alone gives 40 of the 51 percent and no health, so the single view must not show the
    // sum of all the rings.
    EXPECT_THAT(alone, HasSubstr("Power +40%"));
    EXPECT_THAT(alone, testing::Not(HasSubstr("Health")));
    EXPECT_THAT(play("click \"All rings\"\ntexts"), HasSubstr("Health +200"));
}

TEST_F(Shops, ASupportClassIsToldThatRingsDontShortenItsCooldown) {
    enter(0);
    // Class and rings are changed before the page opens, so that it is built for a Healer.
    knight().Class = int(characterClass::Healer);
    knight().ringDatas = {"Hourglass", "None", "None"};
    game().AdjustRings();
    const std::string shown = play("click Rings\nwait 1.5\ntexts");
    EXPECT_THAT(shown, HasSubstr("Support class"));
    EXPECT_THAT(shown, HasSubstr("No effect"));
}

TEST_F(Shops, ALimitBreakIsPaidOnceAPressAndEveryHeroOfTheNextStageCarriesIt) {
    enter(20000 + 40000 + 59999, Area::Extra);
    play(secret("LimitBreak") + "\nwait 1.5\nlegible");
    // The first two clicks cost 20,000 and 40,000. The other three meet 59,999 coins, which isn't
    // enough for the third step. Power then takes 50,000, and the 9,999 left don't pay for a
    // cooldown step.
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
    // Each of the two health steps adds 250 to the 200 of a plain hero, which makes 700.
    EXPECT_EQ(member().maxHealth, 200 + 2 * 250);
}

TEST_F(Shops, TheLimitBreaksCapsFollowThePerksAndStopThere) {
    choose(Area::Extra, 1, 4);
    // The perks set the caps: 30 + 5 * 4 = 50 for health and 20 + 2 * 5 = 30 for power. Health
    // already stands at 50, so it is the cap and not the coins that refuses the click.
    progress().newGameHealth = 4;
    progress().newGamePower = 5;
    progress().healthData = 50;
    progress().coinData = 10'000'000;
    lobby();
    play(secret("LimitBreak") + "\nwait 1.5\nclick Health/Buy");
    EXPECT_EQ(progress().healthData, 50);
    EXPECT_EQ(progress().coinData, 10'000'000);
    const std::string shown = play("texts");
    EXPECT_THAT(shown, HasSubstr("50 / 50"));
    EXPECT_THAT(shown, HasSubstr("0 / 30"));
    EXPECT_THAT(shown, HasSubstr("It can't get any better"));
}

TEST_F(Shops, CountsNearTheLargestIntStopThereInsteadOfWrappingRound) {
    enter(10);
    // Adding the price of 10 would pass INT_MAX by 5. Signed overflow is undefined in C++, so the
    // sum has to be limited before it happens.
    knight().coinSpended = INT_MAX - 5;
    play("click Upgrades\nwait 1.5\nclick Health/Buy");
    EXPECT_EQ(knight().coinSpended, INT_MAX);

    // The second value is the smallest whose product with 50 no longer fits an int: 42,949,673 *
    // 50 is 3 above INT_MAX. It catches a check that handles just the extreme value.
    for (const int healthLevel : {INT_MAX, INT_MAX / 50 + 1}) {
        knight().healthLevel = healthLevel;
        game().selectedCharacterA = game().selectedCharacterB = 0;
        open();
        EXPECT_EQ(member().maxHealth, INT_MAX) << healthLevel;
        EXPECT_EQ(member().health, INT_MAX) << healthLevel;
    }

    choose(Area::Extra, 1, 4);
    // With perks this large, 30 + 5 * perk doesn't fit an int, and the cap must still end at the
    // 50 steps on sale. A hugely negative perk must give a cap of 0, not one below it.
    progress().newGameHealth = INT_MAX;
    progress().newGamePower = INT_MIN;
    lobby();
    const std::string shown = play(secret("LimitBreak") + "\nwait 1.5\ntexts");
    EXPECT_THAT(shown, HasSubstr("0 / 50"));
    EXPECT_THAT(shown, HasSubstr("0 / 0"));
}

TEST_F(Shops, APolishedTreasureCostsFiveMillionOnceAndLastsARestart) {
    choose(Area::Extra, 1, 4);
    progress().coinData = 4'999'999;
    // A value of 1 is the plain treasure and 2 the polished one, which the picker marks with a
    // plus.
    progress().jewelTearNecklace = 1;
    progress().seaKingsBoots = 2;
    lobby();
    const std::string picker = play("click Treasures\nwait 1.5\nlegible\ntexts");
    EXPECT_THAT(picker, HasSubstr("Sea King's Boots +"));
    EXPECT_THAT(picker, testing::Not(HasSubstr("Medal")));
    play("click \"Jewel Tear Necklace\"\nwait 0.5\nlegible\nclick Polish");
    EXPECT_EQ(progress().jewelTearNecklace, 1);
    EXPECT_THAT(play("texts"), HasSubstr("Not enough coins"));

    // The page stays open while the coins change, so the next click has to read the current amount
    // and not one remembered from the refusal.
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

namespace {

/// The secret shops, with three heroes: a Knight wearing the legendary ring, a Guardian and
/// an Archer.
class SecretShops : public Shops {
protected:
    // Saves before the lobby loads, so a later boot() finds all three heroes even if the shop
    // under test has written nothing.
    void heroes(int coins) {
        choose(Area::Extra, 1, 4);
        // The lists are spelled out as List<std::string> because the elements of a braced range
        // must share one type; bare braces inside std::tuple wouldn't deduce.
        for (auto [slot, Class, rings] :
             {std::tuple{0, characterClass::Knight, List<std::string>{"Pearl", "Quennhale", "None"}},
              std::tuple{2, characterClass::Guardian, List<std::string>{"Hourglass", "None", "None"}},
              std::tuple{4, characterClass::Archer, List<std::string>{"None", "None", "None"}}}) {
            CharacterData& hero = game().characterSlots[slot].emplace();
            hero.Name = "Tester";
            hero.Class = int(Class);
            hero.skill1Level = 4;
            hero.skill2Level = 3;
            hero.skill3Level = 2;
            hero.ringDatas = rings;
        }
        // Leaves a gap between the heroes in slots 0 and 2, which the pickers have to step over.
        game().characterSlots[1].reset();
        game().AdjustRings();
        progress().coinData = coins;
        game().SaveAll();
        lobby();
    }
    // Returns a copy, so a result doesn't follow later changes; call it again after each step.
    List<std::string> rings(int slot) { return game().characterSlots[slot]->ringDatas; }
};

TEST_F(SecretShops, ARingSetIsPaidOnceAndKeepsTheLegendaryRing) {
    heroes(1'000'000);
    // No hero has been stepped to yet, so this click must cost nothing and choose nobody.
    play(secret("Equipment") + "\nwait 1.5\nlegible\nclick \"This hero\"");
    EXPECT_EQ(progress().coinData, 1'000'000);
    play("pad Right\nfocus Steps/Next\npad South\npad Down\nfocus \"This hero\"\npad South\nwait 2\nlegible");
    EXPECT_THAT(play("click \"Put on\"\ntexts"), HasSubstr("Pick a set first"));
    EXPECT_THAT(play("click \"Three rubies\"\nwait 0.5\ntexts"), HasSubstr("Power + 176%"));
    // The first press names the price and takes nothing; the click after it is the one that pays.
    EXPECT_THAT(play("click \"Put on\"\ntexts"), HasSubstr("1,000,000"));
    EXPECT_EQ(progress().coinData, 1'000'000);
    // Pressed again and again while the rings change.
    play("click \"Put on\"");
    for (int press = 0; press < 6; ++press) play("key Enter\npad South");
    play("wait 2");
    EXPECT_EQ(progress().coinData, 0);
    // The set fills the two places around the legendary ring, which stays in the middle. The
    // Knight's ring goes by the name QuennhaleSword here, though heroes() wrote Quennhale.
    EXPECT_EQ(rings(0), (List<std::string>{"Fang", "QuennhaleSword", "Sunburst"}));
    boot();
    EXPECT_EQ(rings(0), (List<std::string>{"Fang", "QuennhaleSword", "Sunburst"}));
    EXPECT_EQ(progress().coinData, 0);
}

TEST_F(SecretShops, ASetOneCoinShortIsRefusedAtTheSecondPress) {
    heroes(999'999);
    // One step reaches the Knight in slot 0 and the second the Guardian in slot 2, since the empty
    // slot isn't a stop.
    play(secret("Equipment") + "\nwait 1.5\nclick Steps/Next\nclick Steps/Next\nclick \"This hero\"\nwait 2");
    const std::string guardian = play("click \"Three clocks\"\nwait 0.5\ntexts");
    EXPECT_THAT(guardian, testing::Not(HasSubstr("Cooldown")));
    // Even with too few coins the first press just asks, so the refusal is expected from the
    // second.
    play("click \"Put on\"");
    EXPECT_THAT(play("click \"Put on\"\nwait 2\ntexts"), HasSubstr("Not enough coins"));
    EXPECT_EQ(rings(2), (List<std::string>{"Hourglass", "None", "None"}));
    EXPECT_EQ(progress().coinData, 999'999);
}

TEST_F(SecretShops, TheLegendaryRingIsPaidWhenItIsPlacedAndNotBeforeOrTwice) {
    heroes(4'000'000);
    // Remembers the menu's clip before the ceremony, to compare with what plays after backing out
    // and after the purchase.
    const Sound music = SoundManager::instance->GetCurrentClip();
    play(secret("Legendary") + "\nwait 1.5\nlegible\nclick \"Raise it\"");
    for (int press = 0; press < 4; ++press) play("key Enter\npad South");
    play("wait 3\nlegible");
    EXPECT_EQ(progress().coinData, 4'000'000);
    // The labels count from 1, so Slot 1 is the Knight in characterSlots[0], who has the ring
    // already.
    EXPECT_THAT(play("click \"Slot 1\"\ntexts"), HasSubstr("wears one already"));
    // Backing out of the pickers costs nothing, and brings the music back.
    play("click \"Pickers/Heroes/Leave\"\nwait 1.5");
    EXPECT_EQ(SoundManager::instance->GetCurrentClip(), music);
    // Makes the comparison above mean something: two empty sounds would be equal as well.
    EXPECT_TRUE(music);
    // A press that slipped through during the ceremony neither starts it again nor loses the menu's music.
    play("click \"Raise it\"\nwait 0.5");
    // Called directly, past the button, to stand for a press that arrives while the ceremony is
    // running.
    find_first<LegendaryShop>()->PurchaseEquipment();
    play("wait 3");
    play("click \"Slot 3\"\nwait 0.3\nlegible\nclick \"Place 2\"");
    // The ring costs 2,000,000 and the hero had 4,000,000, so a second payment would succeed
    // unnoticed if the coins weren't checked below.
    for (int press = 0; press < 4; ++press) play("key Enter\npad South");
    play("wait 3");
    EXPECT_EQ(progress().coinData, 2'000'000);
    EXPECT_EQ(SoundManager::instance->GetCurrentClip(), music);
    EXPECT_EQ(rings(2), (List<std::string>{"Hourglass", "QuennhaleShield", "None"}));
    boot();
    EXPECT_EQ(rings(2)[1], "QuennhaleShield");
    EXPECT_EQ(progress().coinData, 2'000'000);
}

TEST_F(SecretShops, InALaterCycleTheCeremoniesHurryAndThenTheGameRunsAtItsSpeedAgain) {
    heroes(2'000'000);
    progress().newGameCount = 1;
    play(secret("Legendary") + "\nwait 1.5\nclick \"Raise it\"\nwait 0.05");
    // Read shortly after the start, while the ceremony still runs; the check after the longer wait
    // shows that the speed is put back.
    EXPECT_FLOAT_EQ(game().gameSpeed, 7.5f);
    play("wait 1");
    EXPECT_FLOAT_EQ(game().gameSpeed, GameManager::normal_speed);
    // The purchase has a ceremony of its own, so the speed must rise and return a second time.
    play("click \"Slot 5\"\nwait 0.3\nclick \"Place 1\"\nwait 0.05");
    EXPECT_FLOAT_EQ(game().gameSpeed, 7.5f);
    play("wait 1");
    EXPECT_FLOAT_EQ(game().gameSpeed, GameManager::normal_speed);
    EXPECT_EQ(rings(4)[0], "QuennhaleSword");
}

TEST_F(SecretShops, AnAwakeningRestartsTheClassesSkillsAndTheNextStageSpawnsTheAwakenedForm) {
    heroes(2'999'999);
    play(secret("Awakening") + "\nwait 1.5\nlegible\nclick Awakening/Before/Buy");
    EXPECT_THAT(play("texts"), HasSubstr("Not enough coins"));
    EXPECT_FALSE(progress().awakenedKnightData);
    // Exactly the price, so that a second payment from the presses below couldn't go through and
    // the flag must survive them.
    progress().coinData = 3'000'000;
    play("click Awakening/Before/Buy");
    for (int press = 0; press < 4; ++press) play("key Enter\npad South");
    EXPECT_EQ(progress().coinData, 0);
    EXPECT_TRUE(progress().awakenedKnightData);
    // The Knight's skill 2 drops from 3 to 1, while the Archer in slot 4 keeps his 3: an awakening
    // touches the heroes of its own class.
    EXPECT_EQ(game().characterSlots[0]->skill2Level, 1);
    EXPECT_EQ(game().characterSlots[4]->skill2Level, 3);
    EXPECT_THAT(play("wait 16\nlegible\ntexts"), HasSubstr("Dawn Knight"));
    boot();
    EXPECT_TRUE(progress().awakenedKnightData);
    EXPECT_EQ(game().characterSlots[0]->skill3Level, 1);
    game().currentArea = Area::Classic;
    game().selectedLevelNumber = 1;
    game().selectedCharacterA = game().selectedCharacterB = 0;
    open();
    // Templates are indexed by class, and the Knight is class 0, so the awakened form has to stand
    // in that place once a stage is open.
    EXPECT_EQ(game().playerTemplates[0], game().awakenedKnight);
}

} // namespace

namespace {

/// The tombstone of the final lobby, with nine top-level heroes who each wear the legendary ring.
class Tombstone : public Shops {
protected:
    // Prepares everything that the tombstone asks for, so that a test can take away one condition
    // at a time.
    void nine(int coins) {
        choose(Area::Final, 1, 4);
        for (int slot = 0; slot < GameManager::profile_slots; ++slot) {
            CharacterData& hero = game().characterSlots[slot].emplace();
            hero.Name = "Tester";
            // The slot number doubles as the class, which gives nine different classes.
            hero.Class = slot;
            hero.Level = StoredProfile::top_level;
            hero.ringDatas = {"Quennhale", "None", "None"};
        }
        game().AdjustRings();
        progress().finalLevel = 3;
        progress().lastHale = 1;
        progress().coinData = coins;
        game().SaveAll();
        lobby();
        play("click \"Ultimate skill\"\nwait 1.5\nlegible");
    }
};

TEST_F(Tombstone, ItRefusesEightRingsAndSellsTheAttackOnceForItsPrice) {
    nine(5'000'000);
    // Pressing again while it thinks does nothing more.
    play("click \"Wake it\"\nkey Enter\npad South\nuntil text \"Take it\" 20\nlegible");
    play("click \"Not yet\"\nuntil text \"Wake it\" 10\nlegible");

    // Removes the equipped ring but not its name in ringDatas, which leaves eight wearers.
    // AdjustRings() can therefore restore it below.
    game().characterSlots[3]->equippedRings[0] = nullptr;
    play("click \"Wake it\"\nuntil text \"It wants nine heroes\" 20\nuntil text \"Wake it\" 10");
    game().AdjustRings();

    progress().coinData = 4'999'999;
    // Waking it costs nothing, so it works with one coin too few; the price is checked at the
    // offer. The refusal leaves the offer open, and the same button sells once the coins are
    // there.
    play("click \"Wake it\"\nuntil text \"Take it\" 20\nclick \"Take it\"");
    EXPECT_THAT(play("texts"), HasSubstr("Not enough coins"));
    EXPECT_EQ(progress().lastHale, 1);
    progress().coinData = 5'000'000;
    play("click \"Take it\"");
    // The presses are spread out in time to reach different moments of the sequence, where none
    // may pay again or break it off.
    for (int press = 0; press < 4; ++press) play("key Enter\npad South\nwait 1");
    play("until text \"2,000 damage\" 20\nwait 3\nlegible");
    EXPECT_EQ(progress().lastHale, 2);
    EXPECT_EQ(progress().coinData, 0);
    EXPECT_THAT(play("texts"), HasSubstr("2,000 damage"));
    play("key Escape\nwait 1.5");
    EXPECT_EQ(get("MainMenuManager.PageNumber"), "5");
    boot();
    EXPECT_EQ(progress().lastHale, 2);
    EXPECT_EQ(progress().coinData, 0);
}

} // namespace
