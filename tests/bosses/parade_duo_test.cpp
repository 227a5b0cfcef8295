/*
 * Plays the duo's challenge from its opening story to its reward, checking healing, the second
 * act, continues and game over, the forgiving dialogue, and what a first or a later clear unlocks.
 * The fixture sets the story flags and earlier clears, saves, opens the scene and keeps hold of
 * the duo, through which the tests also reach the ending. Most tests then wait until the hero is
 * under control and write the duo's remaining health directly to bring on the act or the end they
 * want. Stories are driven by repeated key presses inside a wait, because their length isn't
 * fixed. Some values are static and outlive a scene, so they are reset before each opening that
 * relies on them.
 */
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text/terms.h"
#include "game/bosses/duo/parade_duo.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/dialogs/question_system.h"
#include "game/core/events/tween_event.h"
#include "game/core/message/message_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/cutscenes/duo/duo_end_cut_scene.h"
#include "game/cutscenes/duo/duo_start_cut_scene.h"
#include "game/menus/lobby/extra_modes.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/objects/secret_way.h"
#include "game/stage/pickups/goal.h"
#include "game/stage/rewards/challenge_reward.h"
#include "support/stage_test.h"

namespace {

constexpr int circus = 16;

class ParadeDuoTest : public StageTest {
protected:
    /// A knight and an archer at the top, as the duo's challenge allows.
    void open_circus(bool start_told = true, bool end_told = false) {
        // The two flags decide which stories count as already seen: with the defaults the opening
        // is short and the full ending is still to come.
        choose(Area::Extra, 4, 11);
        game().characterSlots[1]->Class = int(characterClass::Archer);
        for (int slot : {0, 1}) {
            CharacterData& profile = *game().characterSlots[slot];
            profile.healthLevel = 30;
            profile.skill1Level = 5;
        }
        OptionData& told = game().optionData;
        told.challenge4StartStoryShowed = start_told;
        told.challenge4EndStoryShowed = end_told;
        // The three earlier challenges count as cleared, and everything is saved before the scene
        // opens so that it starts from these values.
        game().gameData.clearChallenge1 = game().gameData.clearChallenge2 = game().gameData.clearChallenge3 = true;
        game().SaveAll();
        // The key is static and would otherwise carry a message over from an earlier opening,
        // which the check on the lake's message would then read.
        MessageManager::MessageKey.clear();
        open(circus);
        duo_ = find_first<ParadeDuo>();
    }

    /// They stay reachable once they are switched off, or before they are switched on.
    static Ref<ParadeDuo> duo() { return duo_; }
    static Enemy& body() { return *duo_->centerEnemy; }
    static Ref<DuoEndCutScene> ending() { return duo_->EndCutScene->get<DuoEndCutScene>(); }

    // Static so that lambdas without captures can reach the duo. Each opening replaces it, so
    // don't keep an older reference across a second open_circus.
    static inline Ref<ParadeDuo> duo_;

    /// Until the hero is let go and the duo has made its first choice.
    void reach_fight() {
        ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && member().InControl(); }, 60));
    }

    /// Lets the fight go on for a while, the hero kept alive; tells whether a puppet could hurt meanwhile.
    bool fights_for(float game_seconds) {
        // Samples both puppets' colliders every quarter second and remembers if either was ever
        // on. It always runs the full time, and a collider that is on only between two samples
        // goes unnoticed.
        bool dangerous = false;
        for (float time = 0; time < game_seconds; time += 0.25f) {
            run(0.25f);
            keep_alive();
            dangerous |= duo()->MagicianCollider->enabled() || duo()->HealerCollider->enabled();
        }
        return dangerous;
    }
};

TEST_F(ParadeDuoTest, EachLossOfHealthHealsTheDuoOnceByDifficultyButAChangeOfMemberNever) {
    for (const int difficulty : {0, 1, 2}) {
        SCOPED_TRACE(difficulty);
        game().gameData.Difficulty = difficulty;
        open_circus();
        reach_fight();
        // Worked out per difficulty: 10000 on 0, 20000 on 1 and 30000 on 2.
        const int most = body().health, heal = ParadeDuo::HealAmount(difficulty);
        EXPECT_EQ(heal, (difficulty + 1) * 10000);

        // Leaves 100000 missing, more than the largest heal, so the maximum can't cut the heal
        // short and hide a double one.
        body().obscuredHealth = most - 100000;
        // Two blows in one frame are one loss.
        member().health -= 10;
        // No time passes between the two subtractions, so the duo sees one drop of 20. On
        // difficulty 1 it must end 80000 below its maximum, not 60000.
        member().health -= 10;
        run(0.1f);
        EXPECT_EQ(body().obscuredHealth, most - 100000 + heal);

        // The other member may have less health: that is no loss.
        const int before = body().obscuredHealth;
        // The change makes the current member's health fall sharply without a blow, which a plain
        // comparison with the previous value would take for a loss.
        stage().spawnedPlayers[1]->health = 5;
        stage().ChangeCharacterTowards(false);
        run(1.5f);
        EXPECT_EQ(body().obscuredHealth, before);

        // Never above its maximum.
        body().obscuredHealth = most - 1;
        member().health -= 10;
        run(0.1f);
        EXPECT_EQ(body().obscuredHealth, most);
    }
}

TEST_F(ParadeDuoTest, TheSecondActWaitsForAChoiceBelowFourFifthsThenBringsTheCrowdTheCircusAndDrops) {
    open_circus();
    reach_fight();
    bool attacked = false;
    for (float time = 0; time < 12; time += 0.25f) {
        // Set again before each quarter second, because heals and hits would move it. This holds
        // the duo just above the four-fifths line for the whole twelve seconds.
        body().obscuredHealth = int(0.81f * float(body().health));
        attacked |= fights_for(0.25f);
    }
    EXPECT_TRUE(attacked);
    EXPECT_FALSE(duo()->Phase2);

    // Held below the line: each blow that the hero takes heals the duo.
    ASSERT_TRUE(driver().run_until(
        [] {
            keep_alive();
            // Takes the lower of the two values, so a heal can't lift the duo back over the line
            // before it makes its next choice, while damage already done is kept.
            body().obscuredHealth = std::min(body().obscuredHealth, int(0.79f * float(body().health)));
            return duo()->Phase2;
        },
        20));
    EXPECT_TRUE(duo()->Cheers->active());
    // The highlight's dashes come with neither fire nor a choice; the circus act follows, and its cards fly.
    bool cards = false, dropped = false;
    // Stops as soon as both signs have been seen, at 60 seconds at the latest. The duo's health is
    // held at six tenths meanwhile, so the fight can't end first.
    for (float time = 0; time < 60 && !(cards && dropped); time += 0.25f) {
        run(0.25f);
        keep_alive();
        body().obscuredHealth = int(0.6f * float(body().health));
        for (const Ref<Object>& attack : find_tagged("EnemyAttack")) cards |= attack->name() == "card";
        // A drop is an enemy that isn't a boss and sits beneath the duo in the object tree.
        for (const Ref<Enemy>& enemy : find_all<Enemy>()) dropped |= !enemy->isBoss && enemy->is_within(*duo());
    }
    EXPECT_TRUE(cards);
    EXPECT_TRUE(dropped);
    for (const Ref<Transform>& fan : duo()->Crowds) EXPECT_TRUE(fan->active());
}

TEST_F(ParadeDuoTest, APartyThatFallsAndContinuesFindsTheDuoFightingAndBeatable) {
    open_circus();
    reach_fight();
    // Already under the second act's line when the party falls, so the continue has to pick up a
    // fight that has moved on.
    body().obscuredHealth = int(0.7f * float(body().health));
    fall_twice();
    ASSERT_TRUE(driver().run_until([] { return screens().ContinueButton->active(); }, 30));
    // The continue is offered: the stage's game over has fired, and the duo takes no bow for it.
    EXPECT_FALSE(duo()->GameOvered);
    play("wait 0.3\nclick Continue");
    ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && member().InControl(); }, 20));
    // A puppet's collider must come on again within 20 seconds, or the duo could no longer be
    // fought after the continue.
    EXPECT_TRUE(fights_for(20)) << "the puppets stayed faded";
    EXPECT_FALSE(duo()->MagicianKidnap->active());

    // One more than what remains ends the fight. The duo is switched off by then, and can be asked
    // about only because the fixture holds it.
    body().TakeDamage(body().obscuredHealth + 1);
    run(0.2f);
    EXPECT_TRUE(ending()->active());
    EXPECT_FALSE(duo()->active());
}

TEST_F(ParadeDuoTest, OnlyTheFinalGameOverScreenMakesTheDuoCarryTheHeroOff) {
    open_circus();
    reach_fight();
    fall_twice();
    ASSERT_TRUE(driver().run_until([] { return screens().NotContinueButton->active(); }, 30));
    // The offer alone must not set this: the duo acts only once the continue has been refused.
    EXPECT_FALSE(duo()->GameOvered);
    play("wait 0.3");
    screens().ClickNotContinue();
    ASSERT_TRUE(driver().run_until([] { return duo()->MagicianKidnap->active(); }, 20));
    EXPECT_TRUE(duo()->GameOvered);
}

TEST_F(ParadeDuoTest, TheEndComesAtOnceEvenInTheMiddleOfTheHighlightAndUndoesTheCameraRoll) {
    open_circus();
    reach_fight();
    // Below the four-fifths line, so that the second act and its highlight can begin.
    body().obscuredHealth = int(0.75f * float(body().health));
    ASSERT_TRUE(driver().run_until(
        [] {
            keep_alive();
            return duo()->OnHighlight;
        },
        40));
    // Gives the camera time to roll, and the next check makes sure that it did. Without it the
    // later zero would prove nothing.
    run(1);
    const Ref<Camera> lens = CameraManager::instance->mainCam;
    EXPECT_NE(lens->local_rotation(), vec3(0));
    body().obscuredHealth = 0;
    // A single short step has to be enough for the end to take over and level the camera.
    run(0.05f);
    EXPECT_FALSE(duo()->active());
    EXPECT_TRUE(ending()->active());
    EXPECT_EQ(lens->local_rotation(), vec3(0));
    // A roll still running in the background would tilt the camera again within these two seconds.
    run(2);
    EXPECT_EQ(lens->local_rotation(), vec3(0));
}

TEST_F(ParadeDuoTest, TheOpeningTellsAllOnceLetsEitherAnswerGoOnAndIsShortAfterwards) {
    open_circus(false);
    const Ref<QuestionSystem> question = find_first<DuoStartCutScene>()->Question;
    ASSERT_TRUE(driver().run_until(
        [&, this] {
            // Space is pressed only while the question is hidden, so that no press meant for the
            // story lands on the answer buttons.
            if (!question->active()) play("key Space");
            return question->active();
        },
        200));
    // The story isn't counted as told while the question is still open, only once the hero has
    // control.
    EXPECT_FALSE(game().optionData.challenge4StartStoryShowed);
    EXPECT_FALSE(member().InControl());
    // "No" is an answer too: the show goes on.
    play("wait 1.5\nclick No");
    ASSERT_TRUE(driver().run_until(
        [this] {
            play("key Space\nwait 0.5");
            return StageManager::Member() && member().InControl();
        },
        120));
    EXPECT_TRUE(game().optionData.challenge4StartStoryShowed);
    EXPECT_TRUE(find_all<DuoStartCutScene>().empty());

    // Straight into the boss piece, well under way.
    SoundManager::instance->ChangeMusic({});
    open_circus(true);
    reach_fight();
    EXPECT_GT(SoundManager::instance->GetCurrentMusicPoint(), 9.5f);
}

TEST_F(ParadeDuoTest, AForgiveHidesItsQuestionInTheSameClickAndTheSquidsSmashEachExecute) {
    open_circus(true, false);
    reach_fight();
    body().obscuredHealth = 0;
    const Ref<DuoEndCutScene> scene = ending();
    ASSERT_TRUE(driver().run_until(
        [&, this] {
            play("key Space\nwait 0.3");
            // The question shows before its buttons can be used, so both are waited for. A call
            // made too early would not test the answer.
            return scene->Question->active() && scene->YesButton->interactable;
        },
        90));

    // The execute button bursts; the forgive button works again and nothing was counted.
    scene->ClickExcution();
    ASSERT_TRUE(driver().run_until([&] { return !scene->NoButton->active(); }, 10));
    run(3);
    EXPECT_TRUE(scene->YesButton->interactable);
    EXPECT_EQ(scene->ForgiveCount, 0);

    // A double press within one frame answers once.
    scene->ClickForgive();
    // Called again with no time between, so the first call itself must hide the question and shut
    // out the second.
    scene->ClickForgive();
    EXPECT_EQ(scene->ForgiveCount, 1);
    EXPECT_FALSE(scene->Question->active());
    // Three more confirmations follow the first answer, which brings the count to four. Each must
    // be hidden by the call itself, as no step runs before the check.
    for (int sure = 0; sure < 3; ++sure) {
        ASSERT_TRUE(driver().run_until(
            [&, this] {
                play("key Space\nwait 0.3");
                return scene->Sures[sure]->active();
            },
            60))
            << sure;
        play("wait 1");
        scene->ClickForgive();
        EXPECT_FALSE(scene->Sures[sure]->active());
    }
    EXPECT_EQ(scene->ForgiveCount, 4);
    // With no question open, a further call must leave the count at four.
    scene->ClickForgive();
    EXPECT_EQ(scene->ForgiveCount, 4);
    run(6);
    EXPECT_TRUE(scene->Cheers->active());
}

TEST_F(ParadeDuoTest, TheFirstFullEndingGivesTheNecklaceLeavesTwoDollsAndOpensThePassage) {
    open_circus(true, false);
    reach_fight();
    body().obscuredHealth = 0;
    const Ref<DuoEndCutScene> scene = ending();
    for (int answer = 0; answer < 4; ++answer) {
        ASSERT_TRUE(driver().run_until(
            [&, this] {
                // The first answer uses the main button and the next three use the confirmations,
                // so answer 1 takes index 0 and answer 3 takes index 2.
                const Ref<Button> forgive = answer == 0 ? scene->YesButton : scene->SureYesButtons[answer - 1];
                // Tested before Space is pressed, so that a button that is ready isn't given a
                // stray key.
                if (forgive->active() && forgive->interactable) return true;
                play("key Space\nwait 0.3");
                return false;
            },
            90));
        scene->ClickForgive();
    }
    ASSERT_TRUE(driver().run_until(
        [&, this] {
            play("key Space\nwait 0.3");
            return scene->RewardScreen->active();
        },
        90));
    play("wait 2\nclick \"Take it\"\nwait 2\nclick \"Got it\"");
    ASSERT_TRUE(driver().run_until(
        [&, this] {
            play("key Space\nwait 0.3");
            return StageManager::Member() && member().InControl();
        },
        120));
    EXPECT_EQ(game().gameData.jewelTearNecklace, 1);
    // The necklace is already owned, but the story counts as told only after both dolls have been
    // visited and the chest has appeared.
    EXPECT_FALSE(game().optionData.challenge4EndStoryShowed);
    EXPECT_FALSE(stage().Chest->active());
    // The member is placed on each doll and given time to touch it. The chest, still hidden just
    // before, must then appear.
    for (const Ref<FalseGoalCharacter>& doll : {scene->MagicianDoll, scene->HealerDoll}) {
        member().set_position(doll->position());
        run(1.5f);
    }
    ASSERT_TRUE(driver().run_until([] { return stage().Chest->active(); }, 10));
    EXPECT_TRUE(game().optionData.challenge4EndStoryShowed);

    // The wall beyond the right-hand pool gives way, and the room behind it has crates.
    EXPECT_TRUE(scene->Secret->canGoThrough);
    // Starts beside the wall and holds the key for three seconds, so the hero walks through it and
    // isn't simply placed in the room.
    member().set_position({36, 29, 0});
    play("key D down\nwait 3\nkey D up");
    EXPECT_TRUE(scene->Secret->Revealed);
    for (const Ref<Object>& crate : scene->Boxes) EXPECT_TRUE(crate->active());
    EXPECT_TRUE(scene->SecretTitle->active());
}

TEST_F(ParadeDuoTest, ALaterClearOnlyCollapsesAndLeadsToTheChestOrTheNecklace) {
    for (const int necklace : {1, 0}) {
        SCOPED_TRACE(necklace);
        // Set before the scene opens, which saves it. An owner gets the stage chest, and a player
        // who lacks the necklace gets the other one instead.
        game().gameData.jewelTearNecklace = necklace;
        open_circus(true, true);
        reach_fight();
        body().obscuredHealth = 0;
        const Ref<EventGoal> fake = ending()->fakeChest;
        // Waits for either chest, so that the next line can tell which of them came.
        ASSERT_TRUE(driver().run_until([&] { return stage().Chest->active() || fake->active(); }, 40));
        EXPECT_EQ(stage().Chest->active(), necklace == 1);
        EXPECT_TRUE(member().InControl());
        if (necklace == 0) {
            member().set_position(fake->position());
            ASSERT_TRUE(driver().run_until([&] { return ending()->RewardScreen->active(); }, 10));
            play("wait 2\nclick \"Take it\"\nwait 2\nclick \"Got it\"");
            ASSERT_TRUE(driver().run_until([] { return screens().acceptButton->active(); }, 20));
            EXPECT_EQ(game().gameData.jewelTearNecklace, 1);
        }
    }
}

TEST_F(ParadeDuoTest, TheFirstClearOpensTheLakeOnlyInStoryModeWithTheDogBeaten) {
    struct Case {
        bool dog_beaten;
        int mode;
        const char* message;
    };
    for (const Case& test : {Case{true, 0, "DemonKingPoseidon"}, Case{false, 0, ""}, Case{true, 1, ""}}) {
        SCOPED_TRACE(test.message);
        // Cleared for each case, because the case before has just set it and only a first clear
        // can bring the message.
        game().gameData.clearChallenge4 = false;
        game().gameData.clearChallenge5 = test.dog_beaten;
        game().gameData.GameMode = test.mode;
        // The page is static too, so it starts at 1 each time. It must move to 2 only in the case
        // that expects a message.
        ExtraModes::PageNumber = 1;
        open_circus(true, true);
        reach_fight();
        body().obscuredHealth = 0;
        run(0.2f);
        EXPECT_TRUE(game().gameData.clearChallenge4);
        EXPECT_EQ(MessageManager::MessageKey, test.message);
        EXPECT_EQ(ExtraModes::PageNumber, *test.message ? 2 : 1);
    }
}

TEST_F(ParadeDuoTest, TheEndWaitsForAMemberWhenTheLastOneFellInTheSameMoment) {
    open_circus(true, true);
    reach_fight();
    fall_twice();
    // Set before any time passes, so the duo's end and the party's fall meet in the same step.
    body().obscuredHealth = 0;
    run(0.2f);
    // The ending must start even though nobody is there yet to play it with.
    EXPECT_TRUE(ending()->active());
    ASSERT_TRUE(driver().run_until([] { return screens().ContinueButton->active(); }, 30));
    play("wait 0.3\nclick Continue");
    // The story takes the member who comes back, and goes on to the treasure.
    const Ref<EventGoal> fake = ending()->fakeChest;
    ASSERT_TRUE(driver().run_until([&] { return fake->active(); }, 60));
    EXPECT_TRUE(member().InControl());
}

// The line counts of the duo's terms are held with the other stories' (tests/core/story_lines_test.cpp).
TEST_F(ParadeDuoTest, EachLineOfTheHistoryHasItsPictures) {
    open_circus(false);
    const Ref<DuoStartCutScene> opening = find_all<DuoStartCutScene>().front();
    // Pictures and lines are paired by position, so a line added to the text needs an entry here
    // as well. A mismatch stops the test before the entries are read.
    ASSERT_EQ(opening->MotionGraphics.size(), text::lines("Story/Duo4").size());
    // The first entry has no earlier picture to reuse, so it must bring its own.
    EXPECT_FALSE(opening->MotionGraphics[0].UsePrevSprite);
    for (const DuoStartCutSceneGraphics& pictures : opening->MotionGraphics) EXPECT_FALSE(pictures.Graphics.empty());
}

} // namespace
