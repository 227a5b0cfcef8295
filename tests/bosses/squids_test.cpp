/*
 * Plays the fight against three squids and the scene that ends it, with the helpers of the
 * ChallengeTest fixture. beat_the_squids takes the waves in the order that the fight holds them
 * and waits for a squid to become hittable before felling it. hear_the_offer then leads from the
 * chest to the question, and watch_the_rain gathers what falls after the yes. They have to run in
 * that order, since each waits on what the one before brings about. Two plain rules, the squids'
 * order and the spinner's push, are checked without a scene.
 */
#include "challenge_support.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/bosses/squids/squids.h"
#include "game/bosses/squids/squids_shuffler.h"
#include "game/cutscenes/squids/squid_cut_scene.h"
#include "game/stage/pickups/items.h"
#include "game/stage/waves/fight_manager.h"
#include "game/stage/waves/wave.h"

#include <set>

namespace {

class Squids : public ChallengeTest {
protected:
    void open_squids() { open_challenge(2, 14); }

    /// The wave's squid, once it has come in and can be hit.
    Ref<Enemy> squid_of(const Ref<Wave>& wave) {
        // The first enemy of the wave is the squid. If it doesn't come in time the failure is
        // recorded, but the reference is still returned and the test goes on.
        const Ref<Enemy> squid = wave->enemiesToEnable[0];
        EXPECT_TRUE(alive_until([&] { return squid->active() && squid->get<Collider>()->enabled(); }, 30));
        return squid;
    }

    // Looked up again at each call, so it stays right after the stage is opened a second time. The
    // Ending object must be in the scene.
    static SquidCutScene& ending() { return *find_object("Ending")->get<SquidCutScene>(); }

    /// Beats all three, one after another, as the fight brings them.
    void beat_the_squids() {
        for (const Ref<Wave>& wave : find_all<FightManager>()[0]->Waves) {
            const Ref<Enemy> squid = squid_of(wave);
            squid->TakeDamage(squid->obscuredHealth + 1);
        }
    }

    /// From the challenge's chest to the question.
    void hear_the_offer() {
        reach(ending().Chest);
        press_until([&] { return ending().Question->active(); });
        ASSERT_TRUE(ending().Question->active());
    }

    /// Presses on through the second story and watches the rain until the stage chest shows, counting what fell.
    void watch_the_rain() {
        // At most 1200 steps of 0.1, or 120 in all, with a key press at every fifth step, so twice
        // a second.
        for (int step = 0; step < 1200 && !StageManager::instance->Chest->active(); ++step) {
            if (step % 5 == 0) play("key Space");
            run(0.1f);
            // The same item is met at many steps; its serial enters the set once. The coin or heal
            // value tells the two kinds apart.
            for (const Ref<Items>& item : find_all<Items>()) {
                if (item->ObscuredCoin == 20000) treasures.insert(item->serial());
                if (item->ObscuredHeal == 100) foods.insert(item->serial());
            }
        }
    }

    std::set<std::uint64_t> treasures, foods;
};

TEST(SquidOrder, TheFirstTwoComeInEitherOrderAndTheSpinnerLast) {
    EXPECT_EQ(SquidsShuffler::Order(0), (List<int>{0, 1, 2}));
    EXPECT_EQ(SquidsShuffler::Order(1), (List<int>{1, 0, 2}));
}

TEST(SpinnerPush, NoneUnhurtAndHarderAsItWeakens) {
    // The three points lie on a straight line, 4.5 times the share of health lost. The middle one
    // matters: whole-number division of 500 by 1000 would give 0 and so the full 4.5.
    EXPECT_FLOAT_EQ(Squid3::PushFactor(1000, 1000), 0);
    EXPECT_FLOAT_EQ(Squid3::PushFactor(500, 1000), 2.25f);
    EXPECT_FLOAT_EQ(Squid3::PushFactor(0, 1000), 4.5f);
}

TEST_F(Squids, EachSquidGoesThroughItsAttacksSurvivesAContinueAndTheLastRaisesTheChest) {
    open_squids();
    const List<Ref<Wave>> order = find_all<FightManager>()[0]->Waves;
    ASSERT_EQ(order.size(), 3);
    EXPECT_TRUE(order[2]->enemiesToEnable[0]->get<Squid3>());

    for (const Ref<Wave>& wave : order) {
        const Ref<Enemy> squid = squid_of(wave);
        ASSERT_TRUE(squid);
        // The party falls once, while the first squid is at it; a stage has one continue.
        const bool falls = wave == order[0];
        // The first two squids come in either order, so the branch is chosen by the component that
        // the squid carries and not by its place in the list.
        if (const Ref<Squid1> swimmer = squid->get<Squid1>()) {
            SCOPED_TRACE("swimmer");
            const vec3 start = squid->position();
            EXPECT_TRUE(alive_until([&] { return glm::distance(squid->position(), start) > 20; }, 8)) << "no lunge";
            EXPECT_FALSE(swimmer->Doubled);
            const int contact = squid->obscuredCollisionDamage;
            // Of 1000 health this leaves 600, enough of a loss to set Doubled, which was false
            // just before. The contact damage was read first for the comparison.
            squid->obscuredHealth = int(0.6f * float(squid->health));
            EXPECT_TRUE(alive_until([&] { return swimmer->Doubled; }, 8));
            EXPECT_EQ(squid->obscuredCollisionDamage, 2 * contact);
            EXPECT_EQ(squid->shieldBreakPower, 10);
            EXPECT_FLOAT_EQ(CameraManager::instance->zoom, 60);
            if (falls) die_and_continue();
            const vec3 after = squid->position();
            EXPECT_TRUE(alive_until([&] { return glm::distance(squid->position(), after) > 40; }, 10)) << "no dash";
        } else if (const Ref<Squid2> warper = squid->get<Squid2>()) {
            SCOPED_TRACE("warper");
            const float side = squid->local_position().x;
            EXPECT_NEAR(std::abs(side), 20, 0.01f);
            EXPECT_TRUE(alive_until([&] { return warper->ShootPatternUse && shots_out(); }, 10)) << "no spread";
            // The sum is 0 when it has crossed to the mirrored place: from 20 to -20, or the other
            // way.
            EXPECT_TRUE(alive_until([&] { return std::abs(squid->local_position().x + side) < 0.01f; }, 10));
            if (falls) die_and_continue();
            squid->obscuredHealth = squid->health / 2;
            EXPECT_TRUE(alive_until([&] { return warper->MovedToCenter; }, 15));
            EXPECT_NEAR(squid->local_position().x, 0, 0.01f);
            EXPECT_TRUE(alive_until(shots_out, 5)) << "no cross";
        } else {
            SCOPED_TRACE("spinner");
            const Ref<Squid3> spinner = squid->get<Squid3>();
            ASSERT_TRUE(spinner);
            for (const Ref<Collider>& spark : spinner->OuterSparks) EXPECT_TRUE(spark->enabled());
            squid->obscuredHealth = squid->health / 5;
            EXPECT_TRUE(alive_until([&] { return glm::length(spinner->rb->velocity) > 3; }, 5)) << "not pushed";
        }
        EXPECT_TRUE(squid->active());
        // Checked before each squid is felled, so the second and third passes test it with one and
        // two already beaten.
        EXPECT_FALSE(stage().Clear) << "one squid down is not the fight";
        squid->TakeDamage(squid->obscuredHealth + 1);
    }

    EXPECT_TRUE(alive_until([&] { return ending().Chest->active(); }, 15));
    EXPECT_TRUE(stage().Clear);
    EXPECT_NEAR(ending().CenterMap->position().y, 5, 0.1f);
}

TEST_F(Squids, TheFirstClearTellsTheStoryTakesOneYesAndRainsOnceThenALaterClearGoesStraightToTheScreen) {
    // With challenges 0 and 3 already clear, this clear completes the set, which is why the
    // PirateKing message is expected below.
    game().gameData.clearChallenge0 = game().gameData.clearChallenge3 = true;
    open_squids();
    beat_the_squids();
    hear_the_offer();

    // No leaves the question open; the first yes closes it, and a second does nothing.
    ASSERT_TRUE(driver().run_until([&] { return ending().NoButton->interactable; }, 10));
    ending().ClickNo();
    run(1.5f);
    EXPECT_FALSE(ending().NoButton->interactable);
    EXPECT_TRUE(ending().Question->active());
    ending().ClickYes();
    ending().ClickYes();
    EXPECT_FALSE(ending().Question->active());
    watch_the_rain();
    ASSERT_TRUE(StageManager::instance->Chest->active());
    EXPECT_EQ(treasures.size(), 15u);
    EXPECT_EQ(foods.size(), 30u) << "each food heals by the value that it pays";
    EXPECT_TRUE(game().optionData.challenge2StoryShowed);
    EXPECT_TRUE(game().gameData.clearChallenge2);
    EXPECT_EQ(MessageManager::MessageKey, "PirateKing");
    ending().ClickYes();
    // The stage chest already shows, so this returns at once. The 3 that follow give a second rain
    // time to start, and a treasure with an unknown serial would betray it.
    watch_the_rain();
    run(3);
    for (const Ref<Items>& item : find_all<Items>())
        if (item->ObscuredCoin == 20000) {
            EXPECT_TRUE(treasures.contains(item->serial())) << "a second rain";
        }

    // The next clear asks nothing and queues nothing.
    MessageManager::MessageKey.clear();
    open_squids();
    beat_the_squids();
    reach(ending().Chest);
    EXPECT_TRUE(driver().run_until([] { return screens().acceptButton->active(); }, 10));
    EXPECT_FALSE(ending().Question->active());
    EXPECT_EQ(MessageManager::MessageKey, "");
}

TEST_F(Squids, AClearWhoseStoryWasNeverMarkedStillEndsInTheRainAndTheChest) {
    // A settings record lost, or older than the progress.
    game().gameData.clearChallenge2 = true;
    // The progress says cleared while the story isn't marked as shown. The offer must still come,
    // so the story has to follow its own mark and not the clear flag.
    open_squids();
    beat_the_squids();
    hear_the_offer();
    ending().ClickYes();
    watch_the_rain();
    EXPECT_TRUE(StageManager::instance->Chest->active());
    EXPECT_EQ(treasures.size(), 15u);
    EXPECT_TRUE(game().optionData.challenge2StoryShowed);
    EXPECT_FALSE(StageManager::Member()->stop);
}

TEST_F(Squids, TheShoutedWordOfTheirStoryFitsOneLineAtItsLargeSize) {
    boot();
    // Index 10 is the eleventh line, so a line added before it in the story text would move this
    // check to another one.
    EXPECT_LE(text::lines("Story/Invaders1")[10].size(), 12u);
}

TEST_F(Squids, TipsBlinkInDuringTheFightButNotInANewCycle) {
    for (const int cycle : {0, 1}) {
        SCOPED_TRACE(cycle);
        game().gameData.newGameCount = cycle;
        open_squids();
        const Ref<SquidsShuffler> tips = find_all<SquidsShuffler>()[0];
        const Ref<Enemy> first = squid_of(find_all<FightManager>()[0]->Waves[0]);
        ASSERT_TRUE(first);
        // In cycle 1 the expected result is the timeout: the text has to stay empty for the whole
        // wait.
        const bool shown = alive_until([&] { return !tips->Advice->text.empty(); }, 8);
        EXPECT_EQ(shown, cycle == 0);
        if (shown) {
            // Either tip will do, since the first wave may bring either of the first two squids.
            EXPECT_TRUE(tips->Advice->text == text::get("Tip/Squid1") || tips->Advice->text == text::get("Tip/Squid2"));
        }
        first->TakeDamage(first->obscuredHealth + 1);
        run(0.5f);
        EXPECT_TRUE(tips->Advice->text.empty()) << "a squid clears its tips as it goes";
    }
}

} // namespace
