/*
 * Plays two boss fights and one of their minions through the real stage, checking attack order,
 * phase changes, rewards and what outlives a restart. The fixture opens a scene with two
 * strengthened heroes, and its helpers advance game time in small steps, refilling the heroes
 * after each step so that a long watch isn't cut short by a defeat. Tests push a fight forward by
 * writing the boss's remaining health directly, then wait for a visible sign of the next stage
 * before they check anything. The two reward tests run their body twice on the same saved game, so
 * the second pass depends on what the first one earned.
 */
#include "engine/physics/collider.h"
#include "game/bosses/armor/poseidon_armor_boss.h"
#include "game/bosses/sword/cursed_sword.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/pickups/goal.h"
#include "game/stage/rewards/challenge_reward.h"
#include "game/stage/screens/ui_manager.h"
#include "support/stage_test.h"

#include <cmath>

namespace {

constexpr int armor_scene = 18, sword_scene = 19;

class Lake : public StageTest {
protected:
    /// Two heroes at the top, in the challenge of that extra level.
    void open_challenge(int level, int scene) {
        // The profiles are changed and saved before the scene opens, so the fight starts with the
        // raised levels.
        choose(Area::Extra, level, 11);
        for (int slot : {0, 1}) {
            CharacterData& profile = *game().characterSlots[slot];
            profile.healthLevel = 30;
            profile.skill1Level = 5;
        }
        game().SaveAll();
        open(scene);
    }

    static Ref<CursedSword> sword() { return find_object("Fight/Duel/Boss")->get<CursedSword>(); }

    // Refills health but revives nobody. Empty places in the party are skipped.
    static void keep_alive() {
        for (const Ref<Player>& hero : stage().spawnedPlayers)
            if (hero) hero->health = hero->maxHealth;
    }

    // The condition is tested before each step and once more after the last, so one that already
    // holds costs no game time and one met in the final step still counts. Use the driver's own
    // wait instead when the heroes have to fall, because this one refills them.
    bool run_until(const std::function<bool()>& done, float game_seconds) {
        for (float time = 0; time < game_seconds; time += 0.1f) {
            if (done()) return true;
            run(0.1f);
            keep_alive();
        }
        return done();
    }

    /// The whole party falls, and the continue brings it back.
    void die_and_continue() {
        // Each check strikes whoever is the current member for one more than their health, so the
        // second hero falls after the first. Between members there may be none, hence the null
        // test. ASSERT_TRUE leaves only this helper, not the test that called it.
        ASSERT_TRUE(driver().run_until(
            [] {
                if (const Ref<Player> hero = StageManager::Member()) hero->TakeDamage(hero->health + 1);
                return screens().ContinueButton->active();
            },
            30));
        play("wait 0.3\npad South\npad South");
        ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && member().active(); }, 10));
    }

    /// Presses on through the end, walking into any chest that shows, until the clear screen.
    void press_until_clear(const std::function<void()>& watch = [] {}) {
        // At most 300 presses, so an ending that hangs can't loop for ever. Nothing is asserted
        // when they run out: callers check the accept button themselves. The watcher runs before
        // each press, and so sees only what is still showing at that moment.
        for (int press = 0; press < 300 && !screens().acceptButton->active(); ++press) {
            watch();
            keep_alive();
            // Chests are looked up afresh each round, since another may appear after the first is
            // taken. Moving the member onto one stands in for walking there.
            for (const Ref<Touchable>& chest : find_all<Touchable>())
                if (chest->active() && StageManager::Member()) member().set_position(chest->position());
            play("key Space\nwait 0.4");
        }
    }

    /// Whether the polished necklace's shield, once broken, is back this soon in the arena.
    bool shield_back_within(float game_seconds) {
        // Only the necklace is set here. The boots are left as the game has them, so the answer
        // tells whether they are already owned.
        game().gameData.jewelTearNecklace = 2;
        choose(Area::Extra, 6, 11);
        open();
        run(1);
        stage().TreasureBreak();
        run(game_seconds);
        return stage().isTreasureShielded;
    }

    /// Takes the sword from the end of its intro through the dogs to its grown form.
    void reach_second_phase() {
        // Follows the order that the fight needs: the HUD shows that the intro is over, half
        // health starts the change, and the stone floor shows that the dogs' deaths have been
        // noticed.
        const Ref<CursedSword> boss = sword();
        const Ref<Enemy> body = boss->enemy;
        ASSERT_TRUE(run_until([] { return screens().Hud->active(); }, 15));
        // The field health stays at the full amount and obscuredHealth is what remains, so this
        // leaves exactly half.
        body->obscuredHealth = body->health / 2;
        ASSERT_TRUE(run_until([&] { return boss->InPhase2(); }, 15));
        ASSERT_TRUE(run_until([] { return find_all<ResentmentDog>().size() == 12; }, 15));
        run(2);
        for (const Ref<ResentmentDog>& dog : find_all<ResentmentDog>()) dog->enemy->TakeDamage(dog->enemy->health + 1);
        ASSERT_TRUE(run_until([] { return find_object("StoneFloor")->active(); }, 5));
    }

    /// What the sword starts, told by the sound that opens each attack: a slam, volleys or the beam wheel.
    std::string attacks_during(float game_seconds) {
        // Compares play counters after every 0.05 seconds and adds a letter for each that moved: P
        // for a slam, R for either a volley or the wheel. Several plays of one sound within a
        // single step give one letter, so the step must stay shorter than the gap between attacks.
        const Sound slam = Sound::named("thud"), volley = Sound::named("dash"), wheel = Sound::named("charge");
        int slams = slam.times_played(), volleys = volley.times_played(), wheels = wheel.times_played();
        std::string seen;
        for (float time = 0; time < game_seconds; time += 0.05f) {
            run(0.05f);
            keep_alive();
            if (slam.times_played() != slams) seen += 'P';
            if (volley.times_played() != volleys) seen += 'R';
            if (wheel.times_played() != wheels) seen += 'R';
            slams = slam.times_played(), volleys = volley.times_played(), wheels = wheel.times_played();
        }
        return seen;
    }
};

TEST_F(Lake, TheSwordSlamsFirstThenKeepsItsCountAboveAndBelowThreeQuarters) {
    open_challenge(7, sword_scene);
    const Ref<CursedSword> boss = sword();
    ASSERT_TRUE(run_until([] { return screens().Hud->active(); }, 15));
    // Its music began with the intro, whose seven game seconds the piece opens with.
    EXPECT_EQ(sound().GetCurrentClip(), Sound::named("music/boss_sword"));
    // The intro is measured in game seconds but the music runs in real ones, so seven is divided
    // by the game's normal speed.
    EXPECT_NEAR(sound().GetCurrentMusicPoint(), 7 / GameManager::normal_speed, 0.2f);
    // Read as a slam, four ranged attacks, a slam, three ranged attacks and a slam. If fewer than
    // ten attacks were seen, the string is shorter and the comparison fails.
    EXPECT_EQ(attacks_during(75).substr(0, 10), "PRRRRPRRRP");
    // Seven tenths is just under the three-quarter line, where the pattern turns: three slams now
    // come in a row, and ranged attacks no longer come three at a time.
    boss->enemy->obscuredHealth = int(0.7f * float(boss->enemy->health));
    const std::string late = attacks_during(70);
    EXPECT_NE(late.find("RRPPPRR"), std::string::npos) << late;
    EXPECT_EQ(late.find("RRR"), std::string::npos) << late;
}

TEST_F(Lake, EveryAttackOfTheSwordIsOutInItsTurn) {
    open_challenge(7, sword_scene);
    const Ref<CursedSword> boss = sword();
    bool ring = false, beams = false, slam = false;
    // The flags keep what earlier steps saw, because the three attacks need not be out together.
    // Inactive shots and the heroes' own are passed over.
    const auto look = [&] {
        for (const Ref<Projectile>& shot : find_all<Projectile>()) {
            if (!shot->active() || shot->isPlayerProjectile) continue;
            ring |= shot->name().starts_with("Orb");
            slam |= shot->name() == "slam";
        }
        // A beam counts only when it is active and has grown past nine tenths of its full height,
        // so one that has just begun to stretch isn't enough.
        for (const Ref<Projectile>& beam : boss->Beams) beams |= beam->local_scale().y > 0.9f && beam->active();
        return ring && beams && slam;
    };
    EXPECT_TRUE(run_until(look, 90)) << ring << beams << slam;
    for (const Ref<Projectile>& part : boss->Sparks) EXPECT_TRUE(part->Melee);
    for (const Ref<Projectile>& part : boss->Beams) EXPECT_TRUE(part->Melee);
}

TEST_F(Lake, AtHalfHealthTheSwordCantBeHitUntilItsTwelveDogsAreDownThenItGrowsAndDashes) {
    open_challenge(7, sword_scene);
    const Ref<CursedSword> boss = sword();
    const Ref<Enemy> body = boss->enemy;
    ASSERT_TRUE(run_until([] { return screens().Hud->active(); }, 15));
    body->obscuredHealth = body->health / 2;
    run(2);
    // With its collider off the sword can't be struck, and its half-faded sprite shows that to the
    // player.
    EXPECT_FALSE(boss->enemyCollider->enabled());
    EXPECT_NEAR(body->sr[0]->color.a, 0.5f, 0.05f);
    ASSERT_TRUE(run_until([&] { return boss->InPhase2(); }, 15));
    ASSERT_TRUE(run_until([] { return find_all<ResentmentDog>().size() == 12; }, 15));
    run(2);
    // Three dogs took each side's posts.
    for (int post = 0; post < 12; ++post) {
        const vec3 spot = boss->ZoomPoints[post]->position();
        // Only x and y are compared, so a difference in depth doesn't matter. Going through the
        // posts rather than the dogs proves that none is left empty.
        EXPECT_TRUE(std::ranges::any_of(find_all<ResentmentDog>(), [&](const Ref<ResentmentDog>& dog) {
            return glm::distance(vec2(dog->position()), vec2(spot)) < 0.1f;
        })) << post;
    }
    // Time alone must not end the protection: ten seconds later, with the dogs still up, the
    // collider is still off.
    run(10);
    EXPECT_FALSE(boss->enemyCollider->enabled());
    EXPECT_GT(body->obscuredHealth, 0);
    for (const Ref<ResentmentDog>& dog : find_all<ResentmentDog>()) {
        EXPECT_TRUE(dog->enemy->isBoss && dog->enemy->isPartOfMultipleBoss && dog->enemy->noFallDamage);
        dog->enemy->TakeDamage(dog->enemy->health + 1);
    }
    // A fallen dog is switched off, not gone, and clears nothing.
    EXPECT_FALSE(stage().Clear);
    ASSERT_TRUE(run_until([] { return find_object("StoneFloor")->active(); }, 5));
    EXPECT_TRUE(boss->enemyCollider->enabled());
    // Measured before the platform sinks, so that the later check compares against its own
    // starting height.
    const float stone = boss->Platforms[1]->local_position().y;
    run(10);
    EXPECT_LT(boss->Platforms[1]->local_position().y, stone - 5);
    EXPECT_NEAR(body->local_scale().x, 2.5f, 0.05f);
    EXPECT_TRUE(run_until([] { return find_object("Blasts")->children().size() > 0; }, 12));
}

TEST_F(Lake, TheSwordFightsOnThroughAContinueAndItsEndPaysTheKeyOnceThenTheStageChest) {
    // The order matters: the first pass earns the key, and the second must find it owned and not
    // be offered it again.
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        open_challenge(7, sword_scene);
        reach_second_phase();
        run(8);
        die_and_continue();
        const Ref<CursedSword> boss = sword();
        EXPECT_TRUE(boss->active());
        // The blasts come with the grown form's dash, so seeing them after the continue shows that
        // the sword went on from its second phase.
        ASSERT_TRUE(run_until([] { return find_object("Blasts")->children().size() > 0; }, 20));
        boss->enemy->TakeDamage(boss->enemy->obscuredHealth + 1);
        run(1);
        EXPECT_FALSE(boss->active());
        EXPECT_TRUE(stage().Clear);
        const Ref<ChallengeReward> reward = find_object("KeyReward")->get<ChallengeReward>();
        bool offered = false, both = false;
        // Both flags are gathered over all the presses: whether the reward ever showed, and
        // whether the two chests ever stood there together.
        press_until_clear([&] {
            offered |= reward->active();
            both |= stage().Chest && stage().Chest->active() && find_object("FakeChest")->active();
        });
        EXPECT_TRUE(screens().acceptButton->active());
        EXPECT_EQ(offered, !owned);
        EXPECT_FALSE(both);
        EXPECT_TRUE(game().gameData.clearChallengeSpecial);
        EXPECT_EQ(game().gameData.lastHale, 1);
        play("key Enter\nwait 1");
        // The values are read again after a fresh boot, so they must have been saved and not
        // merely held in memory.
        boot();
        EXPECT_EQ(game().gameData.lastHale, 1);
        EXPECT_TRUE(game().gameData.clearChallengeSpecial);
    }
}

TEST_F(Lake, TheArmourAtTheLakePaysTheBootsOnceThenTheStageChestAndTheBootsSpeedTheNecklace) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        // Measured before the fight: on the first pass 33 seconds are too short for the shield to
        // return, and on the second the boots won earlier make them enough.
        EXPECT_EQ(shield_back_within(33), owned);
        open_challenge(6, armor_scene);
        Ref<Enemy> armour;
        ASSERT_TRUE(run_until(
            [&] {
                // The armour may not be active at first, so the reference stays empty, and the
                // wait goes on, until an active one is found.
                for (const Ref<PoseidonArmorBoss> boss : find_all<PoseidonArmorBoss>())
                    if (boss->active()) armour = boss->enemy;
                return bool(armour);
            },
            20));
        run(10);
        armour->TakeDamage(armour->obscuredHealth + 1);
        const Ref<ChallengeReward> reward = find_object("BootsReward")->get<ChallengeReward>();
        bool offered = false;
        press_until_clear([&] { offered |= reward->active(); });
        EXPECT_TRUE(screens().acceptButton->active());
        EXPECT_EQ(offered, !owned);
        EXPECT_TRUE(game().gameData.clearChallengeEvent);
        EXPECT_EQ(game().gameData.seaKingsBoots, 1);
        play("key Enter\nwait 1");
        boot();
        EXPECT_EQ(game().gameData.seaKingsBoots, 1);
    }
}

TEST_F(Lake, ADogBarksRoundTwelveDirectionsAndHoldsItsFireWithoutAHero) {
    choose(Area::Extra, 7, 11);
    open();
    const Ref<ResentmentDog> dog = spawn("from: bosses/sword/dog\nat: [0, 12]")->get<ResentmentDog>();
    run(dog->WarmUpTime + 0.05f);
    // Brings any angle into one turn before rounding: -119 stays -119 after the first fmod,
    // becomes 241 with 360 added, and the second fmod leaves it there.
    const auto heading = [&] { return int(std::lround(std::fmod(std::fmod(dog->Aim(), 360.0f) + 360.0f, 360.0f))); };
    std::vector<int> angles = {heading()};
    // A new heading is noted only when it differs from the last. If the dog stops turning for two
    // delays the list stays short, and the comparison below fails.
    while (angles.size() < 12 && run_until([&] { return heading() != angles.back(); }, 2 * dog->BulletDelay))
        angles.push_back(heading());
    // Each direction is 210 degrees on from the last: 31, 241, then 451 less 360, which is 91.
    // Twelve such turns meet every direction, 30 degrees apart, once.
    std::vector<int> expected = {31, 241, 91, 301, 151, 1, 211, 61, 271, 121, 331, 181};
    // The dog may also turn the other way, which mirrors the list: 31 becomes 329 and 241 becomes
    // 119.
    if (angles.front() != 31)
        for (int& angle : expected) angle = (360 - angle) % 360;
    EXPECT_EQ(angles, expected);

    const Ref<Player> hero = StageManager::Member();
    const size_t before = find_tagged("EnemyAttack").size();
    const float aim = dog->Aim();
    // Without a current player the dog must add no attacks, though older ones may vanish, hence
    // "at most". Its aim still turns, and as directions repeat only after twelve turns, a few
    // can't bring it back to the old value. The hero is put back at the end.
    stage().currentPlayer = {};
    run(3 * dog->BulletDelay);
    EXPECT_LE(find_tagged("EnemyAttack").size(), before);
    EXPECT_NE(dog->Aim(), aim);
    stage().currentPlayer = hero;
}

} // namespace
