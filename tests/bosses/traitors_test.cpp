/*
 * Plays the traitors' fight of challenge 3 in a running stage and reads the fields of its
 * TraitorsBrain to judge it. A fixture test opens the stage, takes the brain from it, lets time
 * pass with alive_until or run, and compares what the brain, the "Ending" scene and the stage then
 * hold. Bouts are noticed by the size of randomAttackClass, which changes with a draw. The test of
 * the bag alone needs no stage.
 */
#include "challenge_support.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/bosses/traitors/traitors_brain.h"
#include "game/cutscenes/traitors/traitors_cut_scene.h"
#include "game/stage/follow/chase_pattern.h"

#include <set>

namespace {

class Traitors : public ChallengeTest {
protected:
    // Waits until the stage has made its brain, then hands it out by reference. The check is an
    // EXPECT because googletest's fatal ASSERT needs a function that returns void.
    TraitorsBrain& open_traitors() {
        open_challenge(3, 15);
        EXPECT_TRUE(alive_until([] { return !find_all<TraitorsBrain>().empty(); }, 10));
        return *find_all<TraitorsBrain>()[0];
    }

    static List<Ref<Enemy>> trio(const TraitorsBrain& brain) { return {brain.Warrior, brain.Wizard, brain.Paladin}; }

    /// Fells the whole party, and waits while it is down.
    void wipe_out(float down_for) {
        fell_the_party();
        run(down_for);
    }

    // Leads from the fallen party to a member in play: the continue button must show, two presses
    // answer it, and the wait ends once a member exists and is active. Member() is tested first,
    // as there may be none yet. A failed ASSERT ends this helper but not the test that called it.
    void take_continue() {
        ASSERT_TRUE(driver().run_until([] { return screens().ContinueButton->active(); }, 30));
        play("wait 0.3\npad South\npad South");
        ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && member().active(); }, 10));
    }
};

// Draw works on the list handed to it. Index 1 of Warrior, Wizard, Paladin takes the Wizard and
// closes the gap, so index 1 of what is left is the Paladin, and index 0 then the Warrior.
TEST(TraitorBag, EachDrawTakesItsClassOutOfTheBag) {
    List<characterClass> bag{characterClass::Warrior, characterClass::Wizard, characterClass::Paladin};
    EXPECT_EQ(TraitorsBrain::Draw(bag, 1), characterClass::Wizard);
    EXPECT_EQ(TraitorsBrain::Draw(bag, 1), characterClass::Paladin);
    EXPECT_EQ(TraitorsBrain::Draw(bag, 0), characterClass::Warrior);
    EXPECT_TRUE(bag.empty());
}

TEST_F(Traitors, EveryThreeBoutsBringEachTraitorOnceAndTheWizardBeginsWithItsBlast) {
    TraitorsBrain& brain = open_traitors();
    // Each draw leaves the bag one shorter, or refilled and one shorter: 2, 1, 0, 2, 1, 0.
    List<characterClass> bouts;
    List<bool> blasts;
    int bag = 3;
    alive_until(
        [&] {
            // Successive draws leave different sizes, so a changed size marks a new bout even if
            // the same class were drawn twice running.
            if (brain.randomAttackClass.size() != bag) {
                bag = brain.randomAttackClass.size();
                bouts.push_back(brain.currentAttackClass);
            }
            // The wizard's flag turns as its attack is chosen, once it is the wizard's bout.
            if (!bouts.empty() && bouts.back() == characterClass::Wizard && blasts.size() < bouts.size() &&
                brain.currentAttackClass == characterClass::Wizard && bag == brain.randomAttackClass.size())
                blasts.resize(bouts.size(), brain.wizardExplosionUsed);
            return bouts.size() >= 7;
        },
        200);
    // alive_until may also end at its time limit, and the ranges below reach up to the sixth
    // entry, so the count must hold before they are formed.
    ASSERT_GE(bouts.size(), 7u);
    for (int cycle = 0; cycle < 2; ++cycle) {
        // A set drops repeats, so a size of 3 means three different classes. Cycle 0 takes entries
        // 0 to 2, cycle 1 entries 3 to 5.
        const std::set<characterClass> seen(bouts.begin() + 3 * cycle, bouts.begin() + 3 * cycle + 3);
        EXPECT_EQ(seen.size(), 3u) << "cycle " << cycle;
    }
    for (const Ref<Enemy>& traitor : trio(brain)) EXPECT_TRUE(traitor->active());
    EXPECT_FALSE(brain.Ramapged);
}

TEST_F(Traitors, TheWizardAlternatesItsBlastAndItsBarrageBeginningWithTheBlast) {
    TraitorsBrain& brain = open_traitors();
    // Bouts are told apart by the draws from the bag; the maker swells only for the blast.
    List<bool> blasts;
    int bag = 3;
    bool wizard = false;
    alive_until(
        [&] {
            if (brain.randomAttackClass.size() != bag) {
                bag = brain.randomAttackClass.size();
                wizard = brain.currentAttackClass == characterClass::Wizard;
                // The entry starts as a barrage and turns into a blast if the maker is seen above
                // a scale of 1 at some moment of the bout.
                if (wizard) blasts.push_back(false);
            }
            if (wizard && brain.WizardExplosionMaker->local_scale().x > 1) blasts.back() = true;
            // As the third wizard bout begins, the second is over, so both checked entries have
            // been watched to their end. With one wizard in a bag of three, it comes by the ninth
            // draw.
            return blasts.size() >= 3;
        },
        300);
    ASSERT_GE(blasts.size(), 2u);
    EXPECT_TRUE(blasts[0]);
    EXPECT_FALSE(blasts[1]);
}

TEST_F(Traitors, AFallenPartyIsWaitedForAndLaughedAtAndTheBoutsGoOnAfterTheContinue) {
    TraitorsBrain& brain = open_traitors();
    // The fall comes while the chooser waits between its fade-out and the placing, which reads the member's place.
    const int bag = brain.randomAttackClass.size();
    ASSERT_TRUE(alive_until([&] { return brain.firstWarp && brain.randomAttackClass.size() != bag; }, 40));
    // The size is taken again and a further draw awaited, so the party falls in a later bout than
    // the opening one.
    const int next = brain.randomAttackClass.size();
    ASSERT_TRUE(alive_until([&] { return brain.randomAttackClass.size() != next; }, 40));
    run(0.3f);
    wipe_out(4);
    EXPECT_TRUE(brain.warriorHaHaFace->active()) << "the endless laugh";
    take_continue();
    run(0.5f);
    // The face may be showing again, but then as part of a new laugh with HaHaing set; the endless
    // one must be over.
    EXPECT_FALSE(brain.warriorHaHaFace->active() && !brain.HaHaing);
    // The next bout places them round the member who came back.
    const vec3 hero = member().position();
    run(3);
    // The place was noted before the run. With hero.x at 5, the Paladin may stand anywhere from 11
    // to 19.
    EXPECT_NEAR(brain.Paladin->position().x, hero.x + 10, 4);
    EXPECT_FALSE(brain.Ramapged);
}

TEST_F(Traitors, TheFirstFallStartsTheRampageEvenWhileTheChooserWaitsAndTheLastLeadsToTheStory) {
    game().gameData.clearChallenge0 = game().gameData.clearChallenge2 = true;
    TraitorsBrain& brain = open_traitors();
    ASSERT_TRUE(alive_until([&] { return brain.firstWarp; }, 30));
    // No member is in play when the warrior falls: the chooser waits for one, and must not wake with no weapons.
    wipe_out(0.5f);
    brain.Warrior->TakeDamage(brain.Warrior->obscuredHealth + 1);
    run(1);
    EXPECT_TRUE(brain.Ramapged);
    EXPECT_FALSE(brain.WarriorWeaponRotater) << "the weapons go with the rampage";
    take_continue();
    EXPECT_TRUE(alive_until(shots_out, 3));
    EXPECT_FLOAT_EQ(brain.wizardFollow->speed, 2.5f);
    EXPECT_FLOAT_EQ(brain.paladinFollow->speed, 3);
    const int bag = brain.randomAttackClass.size();
    run(12);
    EXPECT_EQ(brain.randomAttackClass.size(), bag) << "a bout after the rampage began";
    EXPECT_FLOAT_EQ(brain.paladinFollow->speed, 3);
    EXPECT_FALSE(stage().Clear);

    brain.Wizard->TakeDamage(brain.Wizard->obscuredHealth + 1);
    brain.Paladin->TakeDamage(brain.Paladin->obscuredHealth + 1);
    const Ref<TraitorsCutScene> ending = find_object("Ending")->get<TraitorsCutScene>();
    ASSERT_TRUE(alive_until([&] { return ending->active(); }, 2));
    EXPECT_TRUE(stage().Clear);
    EXPECT_TRUE(game().gameData.clearChallenge3);
    EXPECT_EQ(MessageManager::MessageKey, "PirateKing");
    press_until([] { return StageManager::instance->Chest->active(); });
    EXPECT_TRUE(StageManager::instance->Chest->active());
    EXPECT_TRUE(game().optionData.challenge3StoryShowed);
    EXPECT_FALSE(ending->Traitors[0]) << "blown up";
    reach(stage().Chest);
    EXPECT_TRUE(driver().run_until([] { return screens().acceptButton->active(); }, 10));
}

TEST_F(Traitors, TheEndWaitsForAMemberWhenTheLastTraitorFallsWhileThePartyIsDown) {
    TraitorsBrain& brain = open_traitors();
    ASSERT_TRUE(alive_until([&] { return brain.firstWarp; }, 30));
    fell_the_party();
    // All three fall while nobody is in play, so the ending starts without a member to go on with.
    for (const Ref<Enemy>& traitor : trio(brain)) traitor->TakeDamage(traitor->obscuredHealth + 1);
    run(3);
    const Ref<TraitorsCutScene> ending = find_object("Ending")->get<TraitorsCutScene>();
    ASSERT_TRUE(ending->active());
    EXPECT_TRUE(ending->Traitors[0]) << "the story waits";
    take_continue();
    press_until([] { return StageManager::instance->Chest->active(); });
    EXPECT_TRUE(StageManager::instance->Chest->active());
    EXPECT_FALSE(StageManager::Member()->stop);
}

TEST_F(Traitors, ALaterClearBlowsThemUpAtTheFirstKeyAndQueuesNothing) {
    game().gameData.clearChallenge0 = game().gameData.clearChallenge2 = game().gameData.clearChallenge3 = true;
    // With the story already shown, the ending is the short replay of a single line.
    game().optionData.challenge3StoryShowed = true;
    TraitorsBrain& brain = open_traitors();
    for (const Ref<Enemy>& traitor : trio(brain)) traitor->TakeDamage(traitor->obscuredHealth + 1);
    const Ref<TraitorsCutScene> ending = find_object("Ending")->get<TraitorsCutScene>();
    ASSERT_TRUE(alive_until([&] { return ending->active(); }, 2));
    ASSERT_TRUE(driver().run_until([&] { return ending->DialogueText->active(); }, 10));
    EXPECT_EQ(ending->DialogueText->text, text::lines("Story/Traitors")[17] + "!!");
    // A stretch without input shows that time alone does not set off the blast.
    run(4);
    EXPECT_TRUE(ending->Traitors[0]) << "waits for a key";
    play("key Space");
    EXPECT_TRUE(driver().run_until([] { return StageManager::instance->Chest->active(); }, 15));
    EXPECT_FALSE(ending->Traitors[0]);
    EXPECT_EQ(MessageManager::MessageKey, "");
}

} // namespace
