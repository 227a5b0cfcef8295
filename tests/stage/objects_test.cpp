/*
 * Places pickups, chests and scenery near the hero in an open classic stage, lets the game run,
 * and checks what they did to the hero, the purse or themselves. Unlike the enemy fixture, spawn
 * here takes a template with its braces. Successive runs add up, so many checks depend on the
 * total time since the spawn.
 */
#include "engine/physics/body.h"
#include "engine/ui/text.h"
#include "game/stage/objects/book.h"
#include "game/stage/objects/box.h"
#include "game/stage/objects/chain.h"
#include "game/stage/pickups/goal.h"
#include "game/stage/pickups/items.h"
#include "support/stage_test.h"

namespace {

class StageObjects : public StageTest {
protected:
    void SetUp() override { open_classic(); }
};

TEST_F(StageObjects, CoinsPayMoreAtHigherDifficultyAndInLaterCycles) {
    // Difficulties 0, 1 and 2 pay the 7 coins once, twice and three times. One finished cycle
    // multiplies by a further 5, so 7 * 2 * 5 = 70, a steeper rise than for kills.
    const std::tuple<int, int, int> cases[] = {{0, 0, 7}, {1, 0, 14}, {2, 0, 21}, {1, 1, 70}};
    for (const auto& [difficulty, cycles, paid] : cases) {
        game().gameData.Difficulty = difficulty;
        game().gameData.newGameCount = cycles;
        stage().Coin = 0;
        const auto coin = spawn("{from: pickups/coin, with: {coins: 7}, at: [0, 2]}");
        run(1);
        EXPECT_EQ(stage().Coin, paid);
        EXPECT_FALSE(coin);
    }
}

TEST_F(StageObjects, FoodHealsAndWhatIsLeftLyingExpires) {
    member().health = 10;
    spawn("{from: pickups/food, with: {heal: 30}, at: [0, 2]}");
    const auto far = spawn("{from: pickups/coin, at: [12, 2]}");
    // The coin at x = 12 is out of reach. At 24 s it still lies on the ground, and by 27 s it has
    // expired without paying.
    run(24);
    EXPECT_EQ(member().health, 40);
    EXPECT_NEAR(far->position().y, 0.6, 0.1);
    run(3);
    EXPECT_FALSE(far);
    EXPECT_EQ(stage().Coin, 0);
}

TEST_F(StageObjects, ACrateBreaksOnceIntoPickups) {
    const auto crate = spawn("{from: objects/crate, at: [12, 2]}")->get<Box>();
    for (int blow = 0; blow < 3; ++blow) crate->TakeDamage(6, false);
    EXPECT_FALSE(crate->active());
    EXPECT_EQ(find_all<Items>().size(), 3);
}

TEST_F(StageObjects, TheChestTakesNearbyPickupsAlongAndOpensTheClearScreen) {
    spawn("{from: pickups/coin, with: {coins: 5}, at: [9, 1]}");
    // This coin lies too far off to be taken along. Its 500 would be plain to see in the total,
    // which must stay at 5.
    spawn("{from: pickups/coin, with: {coins: 500}, at: [20, 1]}");
    stage().GameClear();
    run(2);
    // The hero walks right until reaching the chest, which stops them.
    play("key D down\nuntil StageManager.currentPlayer.stop true 3\nkey D up");
    EXPECT_EQ(stage().Coin, 5);
    EXPECT_TRUE(driver().run_until([] { return screens().acceptButton->active(); }, 10));
}

TEST_F(StageObjects, TheSpeedFinHastensTheHeroAndSaysSoOnlyWithABonus) {
    for (const int bonus : {5, 0}) {
        SCOPED_TRACE(bonus);
        const auto fin =
            spawn(fmt::format("{{from: pickups/speed, at: [0, 1.5], SpecialItem: {{TimeBonus: {}}}}}", bonus));
        run(0.2f);
        EXPECT_GT(member().speedBonus, 3);
        // The bonus text appears for a TimeBonus of 5 and not for 0, while the speed is given in
        // both cases.
        EXPECT_EQ(play("texts").find("Sec") != std::string::npos, bonus != 0);
        run(3);
        EXPECT_FALSE(fin && fin->active());
    }
}

TEST_F(StageObjects, AClearedHeroTakesNoChestButMayStillTakeAFigure) {
    // With the clear flag set, the chest is ignored even though it hangs right at the hero, held
    // there by zero gravity. The figure still works and fills the health from 10 to the maximum.
    member().clear = true;
    member().health = 10;
    const auto chest = spawn("{from: pickups/chest, at: [0, 1.5], Body: {gravity_scale: 0}}")->get<Goal>();
    const auto figure = spawn("{from: pickups/memory, at: [0, 1.5]}");
    run(0.5f);
    EXPECT_FALSE(chest->get);
    EXPECT_EQ(member().health, member().maxHealth);
    run(2);
    EXPECT_FALSE(figure);
    EXPECT_FALSE(screens().gameClearMenu->active());
}

TEST_F(StageObjects, AStorysChestHandsTheStageToItsScene) {
    spawn("{from: pickups/event_chest, at: [0, 1.5], Body: {gravity_scale: 0}, EventGoal: {OnReachGoal: "
          "[[GameManager.selectedLevelNumber, 42]]}}");
    run(0.5f);
    // The 42 is a marker written by the chest's own OnReachGoal event, so reading it back proves
    // that the event ran. The clear menu must stay away because the scene takes over from here.
    EXPECT_EQ(game().selectedLevelNumber, 42);
    EXPECT_TRUE(member().stop);
    EXPECT_FALSE(screens().Hud->active());
    EXPECT_FALSE(screens().gameClearMenu->active());
}

TEST_F(StageObjects, ARoundsPrizeCanBeWonAgain) {
    const auto prize = spawn("{from: pickups/round_prize, at: [0, 2]}")->get<ArenaGoal>();
    int won = 0;
    prize->getEvent.listen(stage(), [&] { ++won; });
    for (int round = 1; round <= 2; ++round) {
        run(3);
        EXPECT_EQ(won, round);
        EXPECT_FALSE(prize->active());
        // The prize switches itself off when won and is not destroyed, so switching it on again
        // makes it ready for the next round with its listener still attached.
        prize->set_active(true);
    }
}

TEST_F(StageObjects, ABookReadsFromItsFirstPageEveryTime) {
    const auto book = spawn("{from: objects/book, at: [0, 2]}")->get<Book>();
    for (int reading = 0; reading < 2; ++reading) {
        // The first reading begins when the hero touches the book, and the second has to be asked
        // for.
        if (reading > 0) book->ShowBook();
        run(2);
        EXPECT_TRUE(member().stop && book->Texts->active());
        EXPECT_EQ(book->Texts->text, text::lines("Story/Book")[0]);
        play("legible");
        // One key press per page, so the last one closes the book and lets the hero move again.
        for (int page = 0; page < book->Dialogues.size(); ++page) play("key Enter\nwait 1");
        EXPECT_EQ(book->Title->text, text::get("Story/BookTitle"));
        EXPECT_FALSE(member().stop);
    }
}

TEST_F(StageObjects, ALaserHurtsOnlyOnceItsWarningIsOver) {
    spawn("{from: objects/laser, with: {power: 20}, at: [-10, 1]}");
    // The warning is still on at 2.9 s and over by 3.4 s. The loss must be exactly 20, so the beam
    // may hurt once in that time.
    run(2.9f);
    EXPECT_EQ(member().health, member().maxHealth);
    run(0.5f);
    EXPECT_EQ(member().health, member().maxHealth - 20);
}

TEST_F(StageObjects, ACurrentLiftsTheMemberAndASecretWayLetsItThrough) {
    const auto current = spawn("{from: objects/current, at: [0, 6]}");
    run(1);
    EXPECT_GT(member().position().y, 4);
    current->destroy();
    // Gives the hero time to drop back to the ground before walking into the secret way.
    run(4);
    spawn(R"({from: objects/secret_way, with: {rows: "S\nS"}, at: [3, 4]})");
    play("key D down\nwait 1\nexpect SecretWay.Revealed true\nexpect StageManager.currentPlayer.position.x > 6");
}

TEST_F(StageObjects, ThickWaterSlowsACrate) {
    spawn("{from: objects/thick_water, at: [12, 8]}");
    const auto crate = spawn("{from: objects/crate, at: [12, 14]}");
    run(1);
    // Within the water the crate's gravity is a quarter, which still leaves it above y = 9 one
    // second after starting at 14.
    EXPECT_EQ(crate->get<Body>()->gravity_scale, 0.25f);
    EXPECT_GT(crate->position().y, 9);
}

TEST_F(StageObjects, APatternTurnsOnceAndShrinksAwayUnlessItTurnsForEver) {
    const auto once = spawn("{at: [0, 30], RotatePattern: {rotation: 360, rotationTime: 1}}");
    const auto mill = spawn("{from: objects/mill, with: {seconds: 4}, at: [30, 30]}");
    run(0.5f);
    EXPECT_NEAR(once->angle(), 180, 30);
    // At 1.75 s the single turn is over and the pattern is part of the way through shrinking. By
    // 2.6 s it is gone.
    run(1.25f);
    EXPECT_GT(once->local_scale().x, 0);
    EXPECT_LT(once->local_scale().x, 1);
    run(0.85f);
    EXPECT_FALSE(once);
    run(6);
    ASSERT_TRUE(mill);
    EXPECT_EQ(mill->local_scale(), vec3(1));
    // The runs add up to 8.6 s. At 4 s a turn that is 774 degrees, or 54 after taking off two full
    // turns.
    EXPECT_NEAR(mill->angle(), 360.0f * 8.6f / 4 - 720, 30) << "two turns and a bit";
}

TEST_F(StageObjects, AChainBindsThenBurstsAndGoes) {
    const auto chain = spawn("{from: objects/chain, at: [10, 10]}")->get<Chain>();
    chain->Bind();
    run(1.5f);
    EXPECT_EQ(chain->child("Link 8")->local_scale(), vec3(1));
    // Once released, the links fall: from a chain at y = 10, link 8 is below 0 after 4 s. The
    // chain switches itself off within the next 7 s.
    chain->Release();
    run(4);
    EXPECT_LT(chain->child("Link 8")->position().y, 0);
    run(7);
    EXPECT_FALSE(chain->active());
}

} // namespace
