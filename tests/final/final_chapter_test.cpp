#include "engine/audio/sound.h"
#include "game/cutscenes/final/episode_clear.h"
#include "game/final/battles/sudden_fight_manager.h"
#include "game/final/puppets/final_pirate_king.h"
#include "game/final/puppets/traitor_puppets.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/ui_manager.h"
#include "support/stage_test.h"

namespace {

constexpr int sudden_fight = 22, episode_one_close = 23;

TEST(SuddenFightReward, GrowsWithTheDifficultyDoubleCoinsAndANoDamageRun) {
    struct Case {
        int difficulty;
        bool double_coin, no_damage;
        int coins;
    };
    for (const Case& c :
         {Case{0, false, false, 5'000'000}, Case{1, false, true, 15'000'000}, Case{2, true, false, 30'000'000},
          Case{2, true, true, 45'000'000}, Case{9, false, false, 15'000'000}})
        EXPECT_EQ(SuddenFightManager::Reward(c.difficulty, c.double_coin, c.no_damage), c.coins) << c.difficulty;
}

TEST(EpisodeProgress, RisesOnlyFromTheEpisodeJustBefore) {
    struct Case {
        int progress, episode, after;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 1, 2}, Case{1, 2, 2}, Case{0, 2, 0}, Case{3, 2, 3}})
        EXPECT_EQ(story::progress_after(c.progress, c.episode), c.after) << c.progress << " " << c.episode;
}

class SuddenFight : public StageTest {
protected:
    void SetUp() override {
        choose(Area::Final, 1, 11);
        for (int slot : {0, 1}) {
            game().characterSlots[slot]->healthLevel = 30;
            game().characterSlots[slot]->Class = slot == 0 ? 1 : 3;
        }
        game().SaveAll();
        open(sudden_fight);
    }

    static SuddenFightManager& fight() { return *find_first<SuddenFightManager>(); }

    void beat_all_four() {
        for (const Ref<Enemy>& enemy : find_all<Enemy>()) enemy->TakeDamage(1 << 26);
        ASSERT_TRUE(driver().run_until([] { return fight().acceptButton->active(); }, 30));
    }
};

TEST_F(SuddenFight, BindsTheWholePartyAndOffersNoContinue) {
    run(1);
    for (const Maybe<Player>& member : stage().spawnedPlayers) EXPECT_TRUE(member && member->Binded);
    EXPECT_TRUE(screens().revived);
}

TEST_F(SuddenFight, AWinTakesTheOtherRoadPaysOnceAndGoesHome) {
    game().gameData.coinData = 100;
    beat_all_four();
    EXPECT_TRUE(game().gameData.clearAlternativeRoute);
    EXPECT_EQ(game().gameData.finalLevel, 1);
    // The puppets are switched off, not destroyed, and pay nothing.
    EXPECT_TRUE(bool(fight().EnemyPirateKing));
    EXPECT_FALSE(fight().EnemyPirateKing->active());
    EXPECT_EQ(stage().Coin, 0);

    const int lines = fight().HidddenLine.size();
    for (int press = 1; press < lines; ++press) fight().ClickHome();
    EXPECT_EQ(game().gameData.coinData, 100);
    fight().ClickHome();
    const int paid = SuddenFightManager::Reward(0, stage().DoubleCoin, stage().noDamage);
    EXPECT_EQ(game().gameData.coinData, 100 + paid);
    fight().ClickHome();
    EXPECT_FALSE(fight().acceptButton->active());
    fight().ClickHome();
    play("until scene 1 5");
    EXPECT_EQ(game().gameData.coinData, 100 + paid);

    // What was paid and stored is on the device.
    quit();
    boot();
    EXPECT_EQ(game().gameData.coinData, 100 + paid);
    EXPECT_TRUE(game().gameData.clearAlternativeRoute);
    EXPECT_EQ(game().gameData.finalLevel, 1);
}

TEST_F(SuddenFight, AWinAtTheFirstEpisodesEndSkipsTheSecond) {
    game().gameData.finalLevel = 1;
    beat_all_four();
    EXPECT_EQ(game().gameData.finalLevel, 2);
}

TEST_F(SuddenFight, ALossGoesOnToTheEpisodesCloseWithNothingPaid) {
    ASSERT_TRUE(driver().run_until(
        [] {
            if (const Ref<Player> hero = StageManager::Member()) hero->TakeDamage(1 << 26);
            return !find_first<SuddenFightManager>();
        },
        20));
    play(fmt::format("expect scene {}", episode_one_close));
    EXPECT_EQ(game().gameData.coinData, 0);
    EXPECT_FALSE(game().gameData.clearAlternativeRoute);
    EXPECT_EQ(game().gameData.finalLevel, 0);
}

class KingPuppet : public StageTest {
protected:
    void SetUp() override {
        choose(Area::Final, 1, 11);
        open();
        king = spawn("from: final/king")->get<FinalPirateKing>();
        run(0.1f);
    }
    Ref<FinalPirateKing> king;
};

TEST_F(KingPuppet, AMeteorChopWhileShownIsIgnoredAndLeavesItFree) {
    king->Appear();
    run(1.5f);
    king->MeteorChoppingAttack(true);
    EXPECT_FALSE(king->OnPatternUse);
    EXPECT_TRUE(king->Warnings[0]->active() == false);
}

TEST_F(KingPuppet, AMeteorChopLandsOnTheSideItIsToldAndFreesTheKingAfterwards) {
    king->MeteorChoppingAttack(false);
    EXPECT_TRUE(king->OnPatternUse);
    run(3.5f);
    EXPECT_FALSE(king->OnHide);
    EXPECT_NEAR(king->position().x, -20, 0.5f);
    ASSERT_TRUE(driver().run_until([&] { return !king->OnPatternUse; }, 5));
}

TEST_F(KingPuppet, ASleepOfTwoSecondsKeepsItBusyForThreeAndAHalf) {
    king->Sleep(2);
    run(3.35f);
    EXPECT_TRUE(king->OnPatternUse);
    run(0.3f);
    EXPECT_FALSE(king->OnPatternUse);
}

TEST_F(KingPuppet, AngerTriplesTheUnderwaterSweeps) {
    for (const bool angry : {false, true}) {
        if (angry) {
            king->GotAngry();
            ASSERT_TRUE(driver().run_until([&] { return !king->OnPatternUse; }, 10));
        }
        const int before = king->BulletSound.times_played();
        king->UnderWaterAttack();
        ASSERT_TRUE(driver().run_until([&] { return !king->OnPatternUse; }, 30));
        EXPECT_EQ(king->BulletSound.times_played() - before, angry ? 65 : 25);
    }
}

} // namespace
