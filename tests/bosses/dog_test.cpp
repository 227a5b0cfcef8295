/*
 * Plays the dog's stage from its opening story through two phases to the end story, the rewards
 * and what a clear unlocks. Each test first calls open_kennel, which saves the heroes and
 * progress, opens the scene and finds the objects that the other helpers read. From there tests
 * step game time in small slices, keep the member alive and note the states of the heads, or set
 * the dog's health directly to force the next stage of the fight. The last test leaves the play to
 * the bot, and then to nobody.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text/terms.h"
#include "game/bosses/dog/dog_animaton_events.h"
#include "game/bosses/dog/dog_phases.h"
#include "game/core/dialogs/question_system.h"
#include "game/core/message/message_manager.h"
#include "game/cutscenes/dog/dog_end_cut_scene.h"
#include "game/cutscenes/dog/dog_start_cut_scene.h"
#include "game/menus/lobby/extra_modes.h"
#include "game/stage/allies/dog_dragon.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/pickups/goal.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"
#include "game/stage/rewards/challenge_reward.h"
#include "support/stage_test.h"

#include <set>

namespace {

constexpr int kennel = 17;

class DogTest : public StageTest {
protected:
    /// A knight and an archer at the top, with good rings: the dog bans only guardians and summoners.
    void open_kennel(bool start_told = true, bool end_told = false, int medal = 0,
                     const std::function<void(GameData&)>& progress = {}) {
        choose(Area::Extra, 5, 11);
        game().characterSlots[0]->Class = int(leader);
        game().characterSlots[1]->Class = int(characterClass::Archer);
        for (int slot : {0, 1}) {
            CharacterData& profile = *game().characterSlots[slot];
            profile.healthLevel = 30;
            profile.skill1Level = 5;
            profile.skill2Level = 4;
            profile.skill3Level = 3;
            profile.ringDatas = {"Claw", "DeepHeart", "Fang"};
        }
        game().AdjustRings();
        game().optionData.challenge5StartStoryShowed = start_told;
        game().optionData.challenge5EndStoryShowed = end_told;
        game().gameData.demonRaceMedal = medal;
        // Runs after the defaults above and before the save, so a test can override any progress
        // set here and have it in place when the scene opens.
        if (progress) progress(game().gameData);
        game().SaveAll();
        // Neither empty nor a real message, so a test can tell that a clear has queued nothing.
        MessageManager::MessageKey = "None";
        open(kennel);
        first_ = find_first<DogFirstPhase>();
        second_ = find_first<DogSecondPhase>();
        // The end scene is reached through the second phase, so that has to be found first.
        ending_ = second_->EndCutScene->get<DogEndCutScene>();
    }

    /// The first member's class.
    characterClass leader = characterClass::Knight;

    // These are static so that the lambdas without captures handed to run_until can use them. Each
    // open_kennel sets them anew; before the first one they are empty.
    static inline Ref<DogFirstPhase> first_;
    static inline Ref<DogSecondPhase> second_;
    static inline Ref<DogEndCutScene> ending_;

    // Both phases share this one enemy and its health, so it is still the body to wound when the
    // first phase has been switched off.
    static Enemy& body() { return *first_->DogEnemy; }
    static DogAnimatonEvents& head() { return *first_->DogAnimator; }
    static DogAnimatonEvents& left() { return *second_->LeftDogAnimator; }
    static DogAnimatonEvents& right() { return *second_->RightDogAnimator; }

    /// Until the first head has roared and the member has been let go.
    void reach_fight() {
        ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && member().InControl(); }, 60));
    }

    /// Runs the fight for a while with the member kept alive, and gathers what each head did.
    void watch(float game_seconds, std::vector<DogState>& seen, DogAnimatonEvents& one) {
        // A state is added only when it differs from the last one noted: Idle, Idle, Bite, Idle
        // becomes Idle, Bite, Idle. Heads are looked at every 0.05 s, so a shorter state can be
        // missed. Calls may share a list, which then simply goes on.
        for (float time = 0; time < game_seconds; time += 0.05f) {
            run(0.05f);
            keep_alive();
            if (seen.empty() || seen.back() != one.CurrentState) seen.push_back(one.CurrentState);
        }
    }

    /// The dog at a share of its health, as if a blow had just landed.
    static void wound_to(float share) { body().obscuredHealth = int(share * float(body().health)); }

    /// Into the second phase and through its entrance.
    void reach_second_phase() {
        reach_fight();
        // Just under the four fifths at which the second phase takes over.
        wound_to(0.79f);
        ASSERT_TRUE(
            driver().run_until([] { return left().active() && StageManager::Member() && member().InControl(); }, 40));
    }

    /// Presses on through lines until a condition holds.
    bool press_until(const std::function<bool()>& done, float patience = 120) {
        // The condition is tested before each press, so no key is sent once it holds. The default
        // patience of 120 allows about 400 presses. The check after the loop catches a condition
        // that came true during the last wait.
        for (float waited = 0; waited < patience; waited += 0.3f) {
            if (done()) return true;
            play("key Space\nwait 0.3");
        }
        return done();
    }

    /// Presses on until a line is on screen, and reads it for clipped or overlapping text.
    void read_line(Ref<Text> text, const std::string& line) {
        // The whole line must match. Pressing stops as soon as it does, so the line is still up
        // when it is checked.
        ASSERT_TRUE(press_until([&] { return text->active() && text->text == line; }, 200));
        play("wait 0.6\nlegible");
    }

    /// From the first phase straight to the end: a blow that takes more than half skips the second phase.
    void fell_at_once() {
        reach_fight();
        // The health is set once and the phase has to notice it by itself; the end scene becoming
        // active is the sign that it did.
        body().obscuredHealth = int(0.4f * float(body().health));
        ASSERT_TRUE(driver().run_until([] { return ending_->active(); }, 10));
    }
};

TEST_F(DogTest, TheFirstHeadLasersUpBitesLasersDownAndStraightOverAndOverWithItsEventsLanding) {
    open_kennel();
    reach_fight();
    // The shake of the first phase; the heads of the second use a smaller one.
    EXPECT_FLOAT_EQ(head().effectScale, 0.75f);

    std::vector<DogState> seen;
    bool lasered = false;
    for (float time = 0; time < 45; time += 0.05f) {
        run(0.05f);
        keep_alive();
        if (seen.empty() || seen.back() != head().CurrentState) seen.push_back(head().CurrentState);
        // The beam counts only while its collider is on, which shows that the clip's event
        // switched it on and not merely that the state was entered.
        lasered |= head().child("Tilt/Head/Laser/Beam")->get<Collider>()->enabled();
    }
    std::vector<DogState> attacks;
    for (const DogState state : seen)
        if (state != DogState::Idle && state != DogState::Roaring) attacks.push_back(state);
    // Five attacks are one more than the cycle has, so the step from the last back to the first is
    // covered.
    ASSERT_GE(attacks.size(), 5u);
    const std::vector<DogState> cycle{DogState::UpLazer, DogState::Bite, DogState::DownLazer, DogState::CenterLazer};
    // The order is fixed and starts with the upward laser. The sixth attack, at index 5, must be
    // the bite, as 5 % 4 is 1.
    for (std::size_t at = 0; at < attacks.size(); ++at) EXPECT_EQ(attacks[at], cycle[at % 4]) << at;
    EXPECT_TRUE(lasered);
    // Every attack was ended by its clip: the head came back to idle in between.
    EXPECT_GE(std::count(seen.begin(), seen.end(), DogState::Idle), int(attacks.size()));
}

TEST_F(DogTest, TheSecondPhaseStartsFullAtFourFifthsTakesTurnsSlamsThenSpraysBeamsAndTheEndFollows) {
    open_kennel();
    // Read before the second phase begins, because its start changes both.
    const int bonus = screens().reviveBonusCoin, most = body().health;
    reach_second_phase();
    // The maximum itself drops to four fifths, rounded up, and the dog starts full at it: 1001
    // becomes 801. Shares given to wound_to are from here on shares of this lower maximum.
    EXPECT_EQ(body().health, int(std::ceil(float(most) * 0.8f)));
    EXPECT_EQ(body().obscuredHealth, body().health);
    EXPECT_EQ(screens().reviveBonusCoin, 2 * bonus);
    // The right head wakes without an entrance of its own, and still shakes by its phase.
    EXPECT_FLOAT_EQ(right().effectScale, 0.35f);
    EXPECT_FALSE(first_->active());
    EXPECT_TRUE(screens().Hud->active());

    // A set is enough here, since only which attacks occur matters, not their order or which head
    // made them.
    std::set<DogState> states;
    const Ref<Object> floor = find_object("FloorUp1");
    const float floor_before = floor->local_position().y;
    bool floor_moved = false;
    for (float time = 0; time < 60; time += 0.05f) {
        run(0.05f);
        keep_alive();
        states.insert(left().CurrentState);
        states.insert(right().CurrentState);
        floor_moved |= std::abs(floor->local_position().y - floor_before) > 1;
    }
    for (const DogState state : {DogState::Bite, DogState::Slam}) EXPECT_TRUE(states.contains(state)) << int(state);
    // Which of the lasers comes up is left open; one of the three is enough.
    EXPECT_TRUE(states.contains(DogState::UpLazer) || states.contains(DogState::DownLazer) ||
                states.contains(DogState::CenterLazer));
    EXPECT_TRUE(floor_moved) << "the slams move the floor";

    // A share of the lowered maximum, so about 0.23 of the health the fight began with. The left
    // head must then turn to its beams.
    wound_to(0.29f);
    ASSERT_TRUE(driver().run_until([] { return left().CurrentState == DogState::Beams; }, 20));
    bool beamed = false;
    for (float time = 0; time < 6; time += 0.05f) {
        run(0.05f);
        keep_alive();
        beamed |= left().Beam->child("Body")->get<Collider>()->enabled();
    }
    EXPECT_TRUE(beamed);

    // No blow is struck: the second phase has to see the empty health by itself, within 0.2 s.
    body().obscuredHealth = 0;
    run(0.2f);
    EXPECT_TRUE(ending_->active());
    EXPECT_FALSE(second_->active());
    EXPECT_TRUE(stage().Clear);
}

TEST_F(DogTest, AFallenPartyThatContinuesFindsTheDogFightingAndBeatable) {
    // Once for each phase, since each has its own way of noticing a game over and going on after
    // it.
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second);
        open_kennel();
        if (second)
            reach_second_phase();
        else
            reach_fight();
        fall_twice();
        // The stage's first game-over event comes before the offer of a continue: the dog must not give up.
        ASSERT_TRUE(driver().run_until([] { return screens().ContinueButton->active(); }, 20));
        play("wait 0.3\nclick Continue");
        ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && member().InControl(); }, 20));
        // Both flags are checked whichever phase is fighting; one left set would mean that a phase
        // took the offer of a continue for the end.
        EXPECT_FALSE(first_->GameOvered);
        EXPECT_FALSE(second_->GameOvered);

        DogAnimatonEvents& watched = second ? left() : head();
        std::vector<DogState> seen;
        // The right head has a list of its own, so that its changes do not mix with the other's
        // while repeats are dropped. The two are joined afterwards, where order no longer matters.
        std::vector<DogState> other;
        for (float time = 0; time < 15; time += 0.05f) {
            run(0.05f);
            keep_alive();
            if (seen.empty() || seen.back() != watched.CurrentState) seen.push_back(watched.CurrentState);
            if (second && (other.empty() || other.back() != right().CurrentState))
                other.push_back(right().CurrentState);
        }
        seen.insert(seen.end(), other.begin(), other.end());
        // Relies on the order of the states: Bite and all values after it are taken for attacks,
        // so a new resting state has to go before it.
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](DogState state) { return state >= DogState::Bite; }));
        // In the first phase 0.4 is low enough to skip straight to the end; in the second only an
        // empty health ends the fight.
        body().obscuredHealth = second ? 0 : int(0.4f * float(body().health));
        EXPECT_TRUE(driver().run_until([] { return ending_->active(); }, 10));
    }
}

TEST_F(DogTest, OnlyTheFinalGameOverScreenStopsTheHeadsInPain) {
    open_kennel();
    reach_fight();
    fall_twice();
    ASSERT_TRUE(driver().run_until([] { return screens().ContinueButton->active(); }, 20));
    // The offer of a continue is left standing for a while, to show that waiting on it does not
    // end the fight either.
    run(2);
    EXPECT_FALSE(first_->GameOvered);
    play("wait 0.3\nclick \"Give up\"");
    EXPECT_TRUE(driver().run_until([] { return head().DogAnimator->state() == "Pain"; }, 15));
    // Time for the pain to pass: the head must then rest in Ready and not go back to attacking.
    run(8);
    EXPECT_EQ(head().CurrentState, DogState::Ready);
}

TEST_F(DogTest, AMemberWhoComesInDuringTheSecondEntranceWaitsAndIsLetGoWithTheHud) {
    open_kennel();
    reach_fight();
    // The first member falls in the same moment as the first phase: the entrance begins with nobody in play.
    wound_to(0.79f);
    // The wound and the death fall before the same step, so the second phase starts its entrance
    // while no member is there to be held.
    die();
    run(0.05f);
    ASSERT_TRUE(second_->Introducing());
    ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && member().active(); }, 10));
    // The newcomer arrived with the entrance already running, so the hold has to reach members who
    // were not there when it began.
    run(1);
    EXPECT_TRUE(member().stop) << "held while the entrance runs";
    ASSERT_TRUE(driver().run_until([] { return !second_->Introducing(); }, 30));
    EXPECT_FALSE(member().stop);
    EXPECT_TRUE(screens().Hud->active());
    std::vector<DogState> seen;
    // Both heads go into one list, one after the other, because an attack by either shows that the
    // fight has started.
    watch(12, seen, left());
    watch(4, seen, right());
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](DogState state) { return state >= DogState::Bite; }));
}

TEST_F(DogTest, TheOpeningTellsAllTheFirstTimeWithTheHeroMisnamedAndIsShortAfter) {
    // The lines are picked by index below, so adding or moving a line in this story changes what
    // is checked.
    const List<std::string> lines = text::lines("Story/Kerberos1");
    for (const characterClass Class : {characterClass::Knight, characterClass::Magician}) {
        SCOPED_TRACE(int(Class));
        leader = Class;
        open_kennel(false);
        const Ref<DogStartCutScene> opening = find_first<DogStartCutScene>();
        std::set<std::string> said;
        bool cried = false;
        // Called on each poll, and a line stays up for several, so the set keeps one copy of each.
        // A line is noticed only if it is up at the moment of a poll.
        const auto listen = [&] {
            if (opening->DialogueText->active()) said.insert(opening->DialogueText->text);
            cried |= opening->MagiHealDialogue->active();
        };
        // Halfway, the line is read for clipped or overlapping text.
        ASSERT_TRUE(press_until([&] { return listen(), said.contains(lines[4]); }, 200));
        play("wait 0.6\nlegible");
        // The comma runs the listener before the condition is tested, so the lines up to the last
        // poll are gathered. The first head becoming active marks the end of the opening.
        ASSERT_TRUE(press_until([&] { return listen(), first_->DogAnimator->active(); }, 200));
        EXPECT_TRUE(game().optionData.challenge5StartStoryShowed);
        // Only a magician or a healer knows the brothers, and has a word and a cry of its own.
        const bool knows = Class == characterClass::Magician;
        EXPECT_EQ(said.contains(lines[1]), knows);
        EXPECT_EQ(cried, knows);
        // The name as the brothers say it: the general word for a player between quotation marks,
        // with a space on each side.
        const std::string misnamed = "\" " + text::get("0Essentials/Player") + " \"";
        EXPECT_TRUE(std::any_of(said.begin(), said.end(),
                                [&](const std::string& line) { return line.find(misnamed) != std::string::npos; }));
        EXPECT_TRUE(said.contains(lines[16]));
        // The fight must also begin properly after the full story, not only after the short
        // opening.
        reach_fight();
    }

    open_kennel(true);
    const Ref<DogStartCutScene> again = find_first<DogStartCutScene>();
    bool spoke = false;
    ASSERT_TRUE(driver().run_until(
        [&] {
            // The reference is tested first, as the opening may not be there at all.
            spoke |= again && again->DialogueText->active();
            return first_->DogAnimator->active();
        },
        8));
    EXPECT_FALSE(spoke);
}

TEST_F(DogTest, TheFirstClearTellsTheWholeEndWithEitherAnswerGivesTheMedalAndFreesTheBrothers) {
    for (const std::string answer : {"Yes", "No"}) {
        SCOPED_TRACE(answer);
        open_kennel();
        fell_at_once();
        // The clear counts as soon as the end scene starts, before any of the story has been told
        // or the question answered.
        EXPECT_TRUE(game().gameData.clearChallenge5);
        if (answer == "Yes") read_line(ending_->DialogueText, text::lines("Story/Kerberos2")[3]);
        ASSERT_TRUE(press_until([] { return ending_->Question->active(); }));
        play("wait 1.5\nclick " + answer);
        if (answer == "Yes") read_line(ending_->DialogueText, text::lines("Story/Kerberos4")[6]);
        ASSERT_TRUE(press_until([] { return ending_->RewardScreen->active(); }, 200));
        // The part after the question must hold every line of its text, whichever answer was
        // given.
        EXPECT_EQ(ending_->Dialogues2.size(), text::lines("Story/Kerberos3").size());
        play("wait 2\nclick \"Take it\"\nwait 2\nclick \"Got it\"");
        EXPECT_EQ(game().gameData.demonRaceMedal, 1);
        ASSERT_TRUE(press_until([] { return ending_->GuardianSolider && ending_->GuardianSolider->active(); }));
        EXPECT_FALSE(stage().Chest->active()) << "not before the brothers are reached";
        // The guardian comes first, then the summoner; the chest may show only after both have
        // been reached.
        for (FalseGoalCharacter* soldier : {&*ending_->GuardianSolider, &*ending_->SummonerSolider}) {
            // Reaching a brother can take control away, so the next move waits until the member
            // has it back.
            ASSERT_TRUE(driver().run_until([] { return member().InControl(); }, 10));
            const vec3 at = soldier->position();
            member().set_position(at);
            run(0.5f);
        }
        ASSERT_TRUE(driver().run_until([] { return stage().Chest->active(); }, 15));
        EXPECT_TRUE(game().optionData.challenge5EndStoryShowed);
    }
}

TEST_F(DogTest, TheHeadsQuestionIsAnsweredByKeysByPadAndByTouch) {
    for (const std::string device : {"keys", "pad", "touch"}) {
        SCOPED_TRACE(device);
        open_kennel();
        fell_at_once();
        ASSERT_TRUE(press_until([] { return ending_->Question->active(); }));
        // The buttons unlock once the question has faded in; the first is "Yes".
        play("wait 1.5\nfocus \"Yes\"");
        if (device == "keys") {
            // The question is read at a wider screen too, and the usual size is put back before
            // the answer is given.
            play("legible\nsize 2520 1080\nwait 0.2\nlegible\nsize 1920 1080\nwait 0.2");
            EXPECT_EQ(ending_->Question->get<QuestionSystem>()->Texts[0]->text, text::get("Story/KerberosQuestion"));
        }
        // Each device answers "No" although "Yes" has the focus. Keys and pad must first move one
        // button to the right, while the finger goes straight to its button.
        if (device == "keys") play("key Right\nfocus \"No\"\nkey Enter");
        if (device == "pad") play("pad Right\nfocus \"No\"\npad South");
        if (device == "touch") {
            // The press point counts from the bottom of the screen, a finger from the top.
            const vec2 at = inspection::press_point("No");
            // On a screen 1080 high, a press point 300 from the bottom is 780 from the top.
            const float y = float(screen::size().y) - at.y;
            play(fmt::format("touch 1 {0} {1} down\nwait 0.1\ntouch 1 {0} {1} up", at.x, y));
        }
        ASSERT_TRUE(driver().run_until([] { return !ending_->Question->active(); }, 3));
        // The next part of the story starting shows that the answer was taken and did more than
        // close the question.
        const std::string first = text::lines("Story/Kerberos3")[0];
        EXPECT_TRUE(driver().run_until([&] { return ending_->DialogueText->text == first; }, 5));
    }
}

TEST_F(DogTest, ALaterClearOnlyDissolvesTheDogAndPaysTheMedalOrTheChest) {
    // Without the medal the clear leads through the fake chest to the reward screen; with it, the
    // ordinary stage chest appears and neither of those may show.
    for (const int medal : {0, 1}) {
        SCOPED_TRACE(medal);
        open_kennel(true, true, medal);
        fell_at_once();
        if (medal == 0) {
            ASSERT_TRUE(driver().run_until([] { return ending_->fakeChest->active(); }, 30));
            EXPECT_FALSE(ending_->Question->active());
            // Standing on the chest is what takes it, so moving the member there stands in for the
            // walk.
            member().set_position(ending_->fakeChest->position());
            ASSERT_TRUE(driver().run_until([] { return ending_->RewardScreen->active(); }, 10));
            play("wait 2\nclick \"Take it\"\nwait 2\nclick \"Got it\"");
            EXPECT_EQ(game().gameData.demonRaceMedal, 1);
            EXPECT_TRUE(driver().run_until([] { return screens().gameClearMenu->active(); }, 10));
        } else {
            ASSERT_TRUE(driver().run_until([] { return stage().Chest->active(); }, 30));
            EXPECT_FALSE(ending_->RewardScreen->active());
            EXPECT_FALSE(ending_->fakeChest->active());
        }
    }
}

TEST_F(DogTest, OnlyAFirstStoryClearWithTheDuoBeatenOpensTheLakeAndQueuesItsMessage) {
    struct Case {
        bool duo_beaten;
        int mode;
        bool cleared_before, opens;
    };
    // Only the second case meets all three conditions. Each of the others breaks one of them: the
    // duo not beaten, another mode, or a clear made before.
    for (const Case test : {Case{false, 0, false, false}, Case{true, 0, false, true}, Case{true, 1, false, false},
                            Case{true, 0, true, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.duo_beaten, test.mode, test.cleared_before));
        open_kennel(true, true, 1, [&](GameData& progress) {
            progress.clearChallenge4 = test.duo_beaten;
            progress.clearChallenge5 = test.cleared_before;
            progress.GameMode = test.mode;
        });
        // The page is static and outlives a scene, so without this the case that opens the lake
        // would leave its 2 to those after it.
        ExtraModes::PageNumber = 1;
        fell_at_once();
        EXPECT_TRUE(game().gameData.clearChallenge5);
        EXPECT_EQ(ExtraModes::PageNumber, test.opens ? 2 : 1);
        EXPECT_EQ(MessageManager::MessageKey, test.opens ? "DemonKingPoseidon" : "None");
    }
}

TEST_F(DogTest, TheMedalCallsTheDogDragonInTheNextStage) {
    choose(Area::Classic, 1, 11);
    // Saved before the stage opens, since the member's skills are spawned along with the stage.
    game().gameData.demonRaceMedal = 1;
    game().SaveAll();
    open(3);
    const Ref<Skill> special = member().spawnedSkills[Skill::special];
    ASSERT_TRUE(special);
    // Made ready by hand, so that the test need not wait for the skill to charge.
    special->MakeReady();
    special->FireSkill();
    EXPECT_TRUE(driver().run_until([] { return bool(find_first<DogDragon>()); }, 5));
}

TEST_F(DogTest, TheOpeningsThirdLineHasTheNameThatTheBrothersGetWrong) {
    boot();
    // The text is looked at raw, with its marker still in it. Without the marker there would be no
    // place for the wrong name that the opening test listens for.
    EXPECT_NE(text::lines("Story/Kerberos1")[2].find("{[Name]}"), std::string::npos);
}

} // namespace

namespace {

/// The seconds to the clear screen, if the bot got there.
std::optional<float> cleared_after(const std::string& said) {
    const std::size_t at = said.find("clear after ");
    if (at == std::string::npos) return std::nullopt;
    // 12 is the length of the phrase searched for, its last space included. The number is read up
    // to the first character that cannot belong to it, so "clear after 183.5 s" gives 183.5.
    return std::stof(said.substr(at + 12));
}

TEST_F(DogTest, TwoTopHeroesClearItOnMostSeedsAndAnIdlePartyLoses) {
    for (const bool told : {false, true}) {
        SCOPED_TRACE(told);
        int clears = 0;
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            quit();
            // Set between leaving the old game and opening the new one, so each try runs on a seed
            // of its own.
            options.seed = seed;
            // The try before may have set this, and a first clear can only happen while it is
            // false.
            game().gameData.clearChallenge5 = false;
            open_kennel(told, told, told ? 1 : 0);
            const std::optional<float> seconds = cleared_after(play("autoplay 600"));
            // A try without a clear is no failure by itself; it only counts against the four out
            // of five asked for below.
            if (!seconds) continue;
            ++clears;
            // The fight takes two to five minutes; a first clear's two stories add up to three more.
            EXPECT_GE(*seconds, 120) << "seed " << seed;
            // The 180 seconds between the two limits are the three minutes allowed for the
            // stories.
            EXPECT_LE(*seconds, told ? 300 : 480) << "seed " << seed;
        }
        EXPECT_GE(clears, 4);
    }
    quit();
    open_kennel();
    // Nobody plays or keeps the members alive here, so the dog alone has to bring the party down
    // to the offer of a continue.
    EXPECT_TRUE(driver().run_until([] { return screens().ContinueButton->active(); }, 500)) << "idle";
}

} // namespace
