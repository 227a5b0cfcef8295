/*
 * Plays the last chapter's fights and cutscenes in their real scenes and checks the plain rules
 * behind them as tables. Fights are won by hitting the enemies for far more than they can have,
 * and lost by doing the same to the party or by emptying Poseidon's health; the tests then wait
 * for the flags, menus or scene that must follow. Managers are looked up anew at each use, and one
 * that can no longer be found means that its scene has been left. Cutscenes are driven by short
 * scripts that read on to a line, press a key and wait for an object to show.
 */
#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text.h"
#include "engine/ui/text/terms.h"
#include "game/cutscenes/final/episode_clear.h"
#include "game/cutscenes/final/final_cut_scene_3.h"
#include "game/cutscenes/final/final_cut_scene_4.h"
#include "game/cutscenes/final/final_cut_scene_5.h"
#include "game/final/battles/poseidon.h"
#include "game/final/battles/sudden_fight_manager.h"
#include "game/final/battles/team_fight_manager.h"
#include "game/final/puppets/final_pirate_king.h"
#include "game/final/puppets/traitor_puppets.h"
#include "game/stage/allies/friend.h"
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
    // On difficulty 2 double coins give 30 million and a no-damage run half as much again, 45
    // million. Difficulty 9 lies beyond the table and pays the 15 million that difficulty 2 pays
    // before doubling.
    for (const Case& c :
         {Case{0, false, false, 5'000'000}, Case{1, false, true, 15'000'000}, Case{2, true, false, 30'000'000},
          Case{2, true, true, 45'000'000}, Case{9, false, false, 15'000'000}})
        EXPECT_EQ(SuddenFightManager::Reward(c.difficulty, c.double_coin, c.no_damage), c.coins) << c.difficulty;
}

TEST(EpisodeProgress, RisesOnlyFromTheEpisodeJustBefore) {
    struct Case {
        int progress, episode, after;
    };
    // Progress moves only from episode - 1 to episode: 1 becomes 2 after the second, while 0 stays
    // 0. A replay leaves it as it is, so 2 doesn't fall back to 1.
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

    // Valid only while the scene is open: once it has been left there is no manager to
    // dereference, which is why the loss test asks find_first itself.
    static SuddenFightManager& fight() { return *find_first<SuddenFightManager>(); }

    void beat_all_four() {
        for (const Ref<Enemy>& enemy : find_all<Enemy>()) enemy->TakeDamage(1 << 26);
        ASSERT_TRUE(driver().run_until([] { return fight().acceptButton->active(); }, 30));
    }
};

TEST_F(SuddenFight, BindsTheWholePartyAndOffersNoContinue) {
    run(1);
    for (const Maybe<Player>& member : stage().spawnedPlayers) EXPECT_TRUE(member && member->Binded);
    // The continue counts as used from the start, so that a loss doesn't offer one.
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

    // Each press shows a line, and the last one pays: with n lines, n - 1 presses leave the 100
    // coins alone and the next adds the reward. The press after that hides the button, and one
    // more must neither pay again nor disturb the way home.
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
    // The win raises finalLevel by one from where it stands: 0 became 1 in the test above, and 1
    // becomes 2 here.
    game().gameData.finalLevel = 1;
    beat_all_four();
    EXPECT_EQ(game().gameData.finalLevel, 2);
}

TEST_F(SuddenFight, ALossGoesOnToTheEpisodesCloseWithNothingPaid) {
    ASSERT_TRUE(driver().run_until(
        [] {
            // Hits whoever is the current member at each look, and only if there is one, until the
            // whole party has fallen and the manager is gone.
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
        // Gives the new puppet a few frames before a test calls its attacks.
        run(0.1f);
    }
    Ref<FinalPirateKing> king;
};

TEST_F(KingPuppet, AMeteorChopWhileShownIsIgnoredAndLeavesItFree) {
    king->Appear();
    run(1.5f);
    // The chop starts from hiding. Called on a king who is shown, it must not set OnPatternUse, or
    // he would stay busy with an attack that never began.
    king->MeteorChoppingAttack(true);
    EXPECT_FALSE(king->OnPatternUse);
    EXPECT_TRUE(king->Warnings[0]->active() == false);
}

TEST_F(KingPuppet, AMeteorChopLandsOnTheSideItIsToldAndFreesTheKingAfterwards) {
    king->MeteorChoppingAttack(false);
    EXPECT_TRUE(king->OnPatternUse);
    run(3.5f);
    EXPECT_FALSE(king->OnHide);
    // false is the side of negative x. The king has come out of hiding by now but is still busy
    // until the wait below ends.
    EXPECT_NEAR(king->position().x, -20, 0.5f);
    ASSERT_TRUE(driver().run_until([&] { return !king->OnPatternUse; }, 5));
}

TEST_F(KingPuppet, ASleepOfTwoSecondsKeepsItBusyForThreeAndAHalf) {
    king->Sleep(2);
    // The two looks, at 3.35 s and 3.65 s, close in on 3.5 s: the 2 s asked for and 1.5 s on top.
    run(3.35f);
    EXPECT_TRUE(king->OnPatternUse);
    run(0.3f);
    EXPECT_FALSE(king->OnPatternUse);
}

TEST_F(KingPuppet, AngerTriplesTheUnderwaterSweeps) {
    for (const bool angry : {false, true}) {
        if (angry) {
            // The calm round comes first because the same king is used for both. Getting angry
            // keeps him busy as well, so it has to end before the next attack is called.
            king->GotAngry();
            ASSERT_TRUE(driver().run_until([&] { return !king->OnPatternUse; }, 10));
        }
        const int before = king->BulletSound.times_played();
        king->UnderWaterAttack();
        ASSERT_TRUE(driver().run_until([&] { return !king->OnPatternUse; }, 30));
        // The count rises to 65 and not to 75, so not every sound is tripled: 20 of the 25 are,
        // and 5 stay as they were, 3 * 20 + 5 = 65.
        EXPECT_EQ(king->BulletSound.times_played() - before, angry ? 65 : 25);
    }
}

} // namespace

namespace {

constexpr int awakening = 24, team_fight = 25, rising_wave = 26, final_awakening = 27;

// The voice names the world by its placeholder, and Poseidon's fall has a tip of its own.
TEST(StoryTerms, TheVoiceNamesTheWorldAndPoseidonsFallHasItsTip) {
    EXPECT_NE(text::get("Story/Final11Voice").find("{[BossName]}"), std::string::npos);
    EXPECT_EQ(text::get("Story/Final11Voice", {{"BossName", "Kelmo"}}).find("{[BossName]}"), std::string::npos);
    EXPECT_TRUE(text::has("Tip/GameOverTeamPoseidon"));
}

TEST(PoseidonsLastWords, HoldTwoSecondsMoreThanListedUpToTheNineteenthLine) {
    // Line numbers start at 0, so 18 is the nineteenth line and the last with the 2 s on top. From
    // 19 on the hold is a plain 2 s.
    const std::pair<int, float> holds[] = {{0, 4.5f}, {2, 3}, {9, 4.5f}, {10, 5.5f}, {18, 4.5f}, {19, 2}, {25, 2}};
    for (const auto& [line, hold] : holds) EXPECT_FLOAT_EQ(FinalCutScene3::AskHold(line), hold) << line;
}

class Awakening : public StageTest {};

// The member's cry shrinks before Poseidon's warning and grows at his strike, from its own size in the scene.
TEST_F(Awakening, TheMembersCryShrinksAndGrowsFromItsOwnSize) {
    choose(Area::Final, 2, 11);
    play(fmt::format("scene {}\nwait 0.5", awakening));
    const Ref<Object> bang = find_object("Bang");
    const float size = bang->local_scale().x;
    // Lets the cry's first showing pass and measures the second, at two thirds. The later one is
    // four thirds of the size read at the start; multiplied onto the shrunken size it would be
    // only 8/9.
    play(R"(read until "I only wanted to keep" 120
wait 8
key Space
until Bang.active true 20
until Bang.active false 20
until Bang.active true 20)");
    EXPECT_NEAR(bang->local_scale().x, size * 2 / 3, 1e-4);
    play(R"(read until "...I am sorry." 300
wait 4
key Space
until Bang.active true 20)");
    EXPECT_NEAR(bang->local_scale().x, size * 4 / 3, 1e-4);
}

// While Poseidon is struck, flung up and falls back, the member's cry stays whole in the picture.
TEST_F(Awakening, TheMembersCryStaysInThePictureWhilePoseidonIsFlungUp) {
    choose(Area::Final, 2, 11);
    play(fmt::format("scene {}\nwait 0.5", awakening));
    const Ref<Text> bang = find_object("Bang")->get<Text>();
    play(R"(read until "I only wanted to keep" 120
wait 8
key Space
until Bang.active true 20)");
    int looks = 0, outside = 0;
    for (float time = 0; time < 9 && bang->active(); time += 0.1f, ++looks) {
        if (!contains(whole_view(), view_bounds(*bang, bang->extent()))) ++outside;
        run(0.1f);
    }
    // The loop also ends when the cry goes away, so this asks for more than 4 s of looks. Without
    // it a cry that vanished at once would pass with none outside.
    EXPECT_GT(looks, 40);
    EXPECT_EQ(outside, 0);
}

// The last foe's words burst in at five times their size in the scene and settle there, the threat a little larger:
// settled at a size of their own choosing they would fill the screen.
TEST_F(Awakening, TheLastFoesWordsSettleAtTheirOwnSize) {
    choose(Area::Final, 2, 11);
    play(fmt::format("scene {}\nwait 0.5", final_awakening));
    const Ref<Object> words = find_object("Rising/Words");
    // Read before the words first show, while they still have the size set in the scene; both
    // checks below compare with it.
    const float size = words->local_scale().x;
    play("until Rising/Words.active true 60\nwait 1.5");
    EXPECT_NEAR(words->local_scale().x, size, 1e-4);
    play("until Rising/Words.Text.text \"AND THE KELMO WILL REMEMBER NOTHING.\" 30\nwait 1.5");
    EXPECT_NEAR(words->local_scale().x, size * 1.15f, 1e-4);
}

TEST(Fish, TurnsUpsideDownOnlyPastHalfATurnOrInsideItsWindow) {
    EXPECT_FALSE(Fish::UpsideDown(179, false, {}));
    EXPECT_TRUE(Fish::UpsideDown(180, false, {}));
    EXPECT_TRUE(Fish::UpsideDown(359, false, {}));
    // The window is given upper bound first and includes it: 100 and 120 lie within 90 to 120.
    // With the flag set the window replaces the half-turn rule, so 200 is no longer upside down.
    EXPECT_TRUE(Fish::UpsideDown(100, true, {120, 90}));
    EXPECT_TRUE(Fish::UpsideDown(120, true, {120, 90}));
    EXPECT_FALSE(Fish::UpsideDown(200, true, {120, 90}));
}

TEST(FinalAwakening, FusesTheOtherHeroesInSlotOrderSkippingTheParty) {
    List<Nullable<CharacterData>> slots(12);
    for (const int slot : {0, 2, 3, 5, 8, 9}) slots[slot].emplace();
    // Six slots are filled. Without the party's 3 and 0, the heroes 2, 5, 8 and 9 are left, and
    // only the first three are taken.
    EXPECT_EQ(FinalCutScene5::OtherHeroes(slots, 3, 0), (List<int>{2, 5, 8}));
    EXPECT_TRUE(FinalCutScene5::OtherHeroes(List<Nullable<CharacterData>>(12), 0, 1).empty());
}

TEST(PoseidonsBar, CountsBlocksOfTenBegun) {
    // The second number is how full the last block is: 37 is three full blocks and 0.7 of a
    // fourth. At a round 20 the third block counts as begun but empty, while full health stops at
    // five full blocks instead of opening a sixth.
    EXPECT_EQ(Poseidon::Blocks(50, 50), (std::pair<int, float>{5, 1}));
    EXPECT_EQ(Poseidon::Blocks(20, 50), (std::pair<int, float>{3, 0}));
    EXPECT_EQ(Poseidon::Blocks(37, 50), (std::pair<int, float>{4, 0.7f}));
}

class TeamFight : public StageTest {
protected:
    void SetUp() override {
        choose(Area::Final, 2, 11);
        for (int slot : {0, 1}) game().characterSlots[slot]->healthLevel = 30;
        game().SaveAll();
        open(team_fight);
    }
    static TeamFightManager& fight() { return *find_first<TeamFightManager>(); }
    static Poseidon& ally() { return *fight().FriendPoseidon; }
    static void beat_traitors() {
        for (const Ref<TraitorPuppet>& traitor : find_all<TraitorPuppet>()) traitor->enemy->TakeDamage(1 << 26);
    }
};

TEST_F(TeamFight, PoseidonsFallEndsItWithItsOwnTipAndNoContinue) {
    run(2);
    EXPECT_TRUE(screens().revived);
    // Empties the health directly instead of dealing damage, so the fight has to notice it by
    // itself while it runs.
    ally().friend_->health = 0;
    ASSERT_TRUE(driver().run_until([] { return screens().gameOverMenu->active(); }, 10));
    EXPECT_EQ(screens().GameOverTipKeys[0], "GameOverTeamPoseidon");
    for (const Maybe<Player>& member : stage().spawnedPlayers) {
        EXPECT_TRUE(!member || member->stop);
    }
    // Waits with the menu open: losing must not lead on to another scene without the player.
    run(10);
    play(fmt::format("expect scene {}", team_fight));
}

TEST_F(TeamFight, AWonFightIsNotUndoneByPoseidonFallingAfterwards) {
    beat_traitors();
    ASSERT_TRUE(driver().run_until([] { return fight().EnemyPhase == 2; }, 5));
    fight().EnemyPirateKing->enemy->TakeDamage(1 << 26);
    ASSERT_TRUE(driver().run_until([] { return fight().EnemyPhase == -1; }, 5));
    // EnemyPhase is -1 once the king is beaten. From then on Poseidon's death must not count as a
    // loss, though the scene stays open for a while before it leads on.
    ally().friend_->health = 0;
    run(1);
    EXPECT_FALSE(fight().GameOvered);
    ASSERT_TRUE(driver().run_until([] { return !find_first<TeamFightManager>(); }, 20));
    play(fmt::format("expect scene {}", rising_wave));
}

TEST_F(TeamFight, AKingBeatenAfterThePartyHasFallenWinsNothing) {
    ASSERT_TRUE(driver().run_until(
        [] {
            if (const Ref<Player> hero = StageManager::Member()) hero->TakeDamage(1 << 26);
            return screens().gameOverMenu->active();
        },
        20));
    beat_traitors();
    fight().EnemyPirateKing->enemy->TakeDamage(1 << 26);
    // The blows above land with the game over already shown. The 12 s give a win time to come
    // through if one had been counted.
    run(12);
    EXPECT_FALSE(stage().Clear);
    EXPECT_NE(fight().EnemyPhase, -1);
    play(fmt::format("expect scene {}", team_fight));
}

TEST_F(TeamFight, ATraitorComingBackAloneIsNotHiddenByItsLastRoundsFadeOut) {
    // Beats every traitor but the paladin, so that he is the one to come back for the next
    // entrance.
    for (const Ref<TraitorPuppet>& traitor : find_all<TraitorPuppet>())
        if (!find_first<FinalPaladinTraitor>() || traitor.get() != find_first<FinalPaladinTraitor>().get())
            traitor->enemy->TakeDamage(1 << 26);
    const Ref<FinalPaladinTraitor> paladin = find_first<FinalPaladinTraitor>();
    // The second entrance: its own attack has begun to show the lance.
    ASSERT_TRUE(driver().run_until([&] { return paladin->PaladinWeaponSprites[0]->color.a > 0.5f; }, 30));
    // Gives a fade-out begun in the round before time to reach its end during the new attack. The
    // collider must still be on, or the paladin would be attacking without being there to hit.
    run(1.5f);
    EXPECT_TRUE(paladin->enemy->get<Collider>()->enabled());
}

} // namespace
