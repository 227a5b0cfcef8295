/*
 * Checks how party members get their statistics, lose health, aim, cast and change places in a
 * running stage. A scenario picks an area and level and edits the game's data before it opens the
 * stage, because members and skills are built from that data. Scripted keys and timed runs then
 * drive it, and results are read from the state that the stage shares between members. The present
 * member is looked up anew after a fall or change, as another object may have taken its place.
 */
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/camera/camera_manager.h"
#include "game/stage/player/skill.h"
#include "game/stage/screens/skill_joy.h"
#include "support/stage_test.h"

namespace {

class Party : public StageTest {
protected:
    static Skill& skill(int number) { return *member().spawnedSkills[number]; }
    // Keeps its own reference to the one that falls, since member() may soon name a successor and
    // the wait would watch the wrong object. Destroyed and merely switched off both count as
    // fallen, so it serves fatal and survivable falls alike.
    void fall_in_lava() {
        const Ref<Player> falling = member();
        falling->set_position({-21, 1});
        ASSERT_TRUE(driver().run_until([&] { return !falling || !falling->active(); }, 3));
    }
    void wait_for_member() {
        ASSERT_TRUE(driver().run_until([] { return StageManager::Member() && member().active(); }, 5));
    }
};

TEST_F(Party, StatsComeFromTheProfileAndTheCappedUpgrades) {
    choose(Area::Classic, 1);
    game().characterSlots[0]->healthLevel = 3;
    game().characterSlots[0]->skill1Level = 99;
    game().gameData.healthData = 60;
    game().gameData.powerData = 45;
    game().gameData.coolDownData = 12;
    open();
    // The stored 60 counts only as 50, giving 50 * 250 = 12500; level 3 adds 3 * classHealth * 50,
    // with 50 more on top.
    EXPECT_EQ(member().maxHealth, 50 * 250 + 3 * member().classHealth * 50 + 50);
    EXPECT_FLOAT_EQ(member().powerBonus, 2.5f);
    EXPECT_FLOAT_EQ(skill(0).initCoolTime, skill(0).safetyCoolTime + 0.75f * skill(0).coolTime);
    EXPECT_FALSE(member().spawnedSkills[1]);
}

TEST_F(Party, TheLastEpisodeSharesOneHealthThatAContinueRebuilds) {
    choose(Area::Final, 3);
    game().gameData.lastHale = 2;
    open();
    // Both members' health goes into one pool. With a maximum of 1000 it holds 2050, then 1950
    // after the hit; spawning again must give 2050 and not add a second pool.
    const int pool = 2 * member().maxHealth + 50;
    EXPECT_EQ(stage().sharedHealth, pool);
    EXPECT_EQ(skill(Skill::ultimate).actualCoolDown, 0);
    member().TakeDamage(100);
    EXPECT_EQ(stage().sharedHealth, pool - 100);
    stage().SpawnPlayer();
    EXPECT_EQ(stage().sharedMaxHealth, pool);
}

TEST_F(Party, RunsRisesSinksAndStopsAtOnce) {
    open_classic();
    play("key D down\nkey Space down\nwait 0.5");
    EXPECT_EQ(member().rb->velocity, vec2(10, 7.5f));
    play("key D up\nkey Space up\nwait 0.05");
    EXPECT_EQ(member().rb->velocity.x, 0);
    run(3);
    EXPECT_NEAR(member().position().y, 1, 0.1);
}

TEST_F(Party, AHitIsRoundedToEvenAndWhatStillTouchesHurtsAgainAfterTheBlinking) {
    choose(Area::Classic, 1);
    game().gameData.Difficulty = 1;
    open();
    const int full = member().health;
    spawn("{from: objects/burr, with: {power: 3}, at: [0, 1]}");
    // The burr stays on the member, so the length of the run decides the count: one hit of 4 by
    // 2.3, and the next between 2.3 and 2.8, when the blinking no longer protects.
    run(2.3f);
    EXPECT_EQ(member().health, full - 4);
    EXPECT_FALSE(stage().noHit || stage().noDamage);
    run(0.5f);
    EXPECT_EQ(member().health, full - 8);
}

TEST_F(Party, TwoFatalHitsInOneStepKillOnce) {
    open_classic();
    int deaths = 0;
    stage().CharacterDieEvent.listen(stage(), [&] { ++deaths; });
    for (int burr = 0; burr < 2; ++burr) spawn("{from: objects/burr, with: {power: 9999}, at: [0, 1]}");
    run(1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Party, TheBlinkingEndsWhenItsMemberIsGone) {
    open_classic();
    member().TakeDamage(10);
    ASSERT_TRUE(stage().isHitInvincible);
    // Makes the coming fall fatal, and a Classic party has nobody to follow. The invincibility
    // must still run out, though the member it began with is gone.
    member().health = 1;
    fall_in_lava();
    run(3);
    EXPECT_FALSE(StageManager::Member());
    EXPECT_FALSE(stage().isHitInvincible);
}

TEST_F(Party, LavaCostsAFifthOnceAndSendsTheMemberBack) {
    open_classic();
    // A second zone tagged Fall where the member drops, so that one fall touches two and must be
    // charged once. From 1004 health, 1004 / 5 = 200 goes and 804 remains.
    spawn("{tag: Fall, at: [-21, -3], BoxCollider: {size: [18, 6], layer: Zone, trigger: true}}");
    const int full = member().health;
    fall_in_lava();
    wait_for_member();
    EXPECT_EQ(member().health, full - full / 5);
    EXPECT_NEAR(member().position().x, 0, 0.01);
    EXPECT_TRUE(stage().isHitInvincible);
}

TEST_F(Party, TheNecklaceTakesOneFallAndRefillsWithTheBootsHelp) {
    choose(Area::Classic, 1);
    game().gameData.jewelTearNecklace = 2;
    game().gameData.seaKingsBoots = 1;
    open();
    const Image& gauge = *screens().Shield;
    EXPECT_TRUE(gauge.active() && gauge.fill == 1 && gauge.color == screens().OnColor);
    fall_in_lava();
    wait_for_member();
    EXPECT_EQ(member().health, member().maxHealth);
    // The absorbed fall still counts as a hit, though it cost no health, so the two flags differ.
    EXPECT_TRUE(stage().noDamage && !stage().noHit);
    EXPECT_NEAR(gauge.fill, 0.1f, 0.03f);
    // The gauge climbs from 0.1 towards 0.85 and then jumps to 1. The refill takes about 30 here,
    // so after 14 it is near the half, 0.1 + 0.375 = 0.475; at 29 the shield is still missing and
    // at 31 it is back.
    run(14);
    // A refilling gauge never looks full or empty.
    EXPECT_NEAR(gauge.fill, 0.1f + 0.75f * 0.5f, 0.05f);
    EXPECT_EQ(gauge.color, screens().OffColor);
    run(15);
    EXPECT_FALSE(stage().isTreasureShielded);
    run(2);
    EXPECT_TRUE(stage().isTreasureShielded);
    EXPECT_TRUE(gauge.fill == 1 && gauge.color == screens().OnColor);
}

TEST_F(Party, TheSkillShieldIgnoresHitsUntilABreakerComes) {
    open_classic();
    stage().SkillShield(10);
    spawn("{from: bullets/orb, at: [-3, 1]}");
    run(1);
    EXPECT_TRUE(stage().noHit);
    spawn("{from: bullets/orb, with: {power: 7}, at: [-3, 1], Projectile: {canDestroyShield: true}}");
    run(1);
    EXPECT_EQ(member().health, member().maxHealth - 7);
}

TEST_F(Party, ASkillThatIsCoolingNeitherSlowsTimeNorAims) {
    open_classic();
    skill(0).MakeReady();
    play("pointer 1500 300\nkey Q down\nwait 0.1");
    EXPECT_NEAR(timing::scale(), skill(0).slowTime, 0.001);
    // The release casts the skill, so the second press meets a cooling one. Without the assertion
    // on the cooldown, the checks below could run against a ready skill.
    play("key Q up\nwait 0.05\nkey Q down\nwait 0.1");
    ASSERT_GT(skill(0).actualCoolDown, 0);
    EXPECT_NEAR(timing::scale(), GameManager::normal_speed, 0.001);
    for (const Ref<Sprite>& aim : skill(0).sr) EXPECT_FALSE(aim->enabled());
    EXPECT_FALSE(screens().skillJoys[1]->Lock);
    play("key Q up");
}

TEST_F(Party, ChangingKeepsThePlaceAndIsRefusedWhileAiming) {
    choose(Area::Extra, 1);
    open();
    play("key D down\nwait 0.4\nkey D up\nwait 0.1");
    const float x = member().position().x;
    play("key R\nwait 0.1");
    EXPECT_EQ(member().playerNumber, 1);
    EXPECT_NEAR(member().position().x, x, 0.01);
    EXPECT_FALSE(stage().spawnedPlayers[0]->active());
    play("key Q down\nwait 0.1\nkey R\nwait 0.1");
    EXPECT_EQ(member().playerNumber, 1);
}

TEST_F(Party, TheChangeButtonShowsOnlyWhileAChangeCanBeMadeAndItsCaptionUntilTwoAreMade) {
    choose(Area::Extra, 1);
    open();
    const Ref<Object> caption = find_object("ChangeCaption");
    const Ref<Object> icon = find_object("Change/Icon");
    EXPECT_TRUE(screens().changeButton->active() && caption->active() && icon->active());

    play("key R\nwait 0.2");
    EXPECT_TRUE(caption->active());
    play("key R\nwait 0.2");
    EXPECT_FALSE(caption->active());
    EXPECT_TRUE(game().optionData.characterChangeTutorial);

    play("key Q down\nwait 0.1");
    EXPECT_FALSE(screens().changeButton->active());
    play("key Q up\nwait 0.1");
    EXPECT_TRUE(screens().changeButton->active());

    member().health = 1;
    fall_in_lava();
    wait_for_member();
    EXPECT_FALSE(screens().changeButton->active() || icon->active());
}

TEST_F(Party, TheLastOfTwoToFallEndsTheStageAndAContinueBringsBothBack) {
    choose(Area::Extra, 1);
    open();
    // A Ref turns empty when its object is destroyed, so this one tells whether the skill went
    // with its owner.
    const Ref<Skill> first_members = member().spawnedSkills[0];
    for (int fallen = 0; fallen < 2; ++fallen) {
        member().health = 1;
        fall_in_lava();
        if (fallen == 0) wait_for_member();
    }
    EXPECT_FALSE(first_members) << "a skill outlived its member";
    ASSERT_TRUE(driver().run_until([] { return screens().gameOverNow; }, 4));
    EXPECT_FALSE(StageManager::Member());
    stage().Revive();
    wait_for_member();
    ASSERT_EQ(stage().spawnedPlayers.size(), 2);
    for (const Ref<Player>& each : stage().spawnedPlayers) EXPECT_EQ(each->health, each->maxHealth);
    EXPECT_EQ(member().playerNumber, 0);
    EXPECT_TRUE(stage().CanChange());
}

TEST_F(Party, AFatalFallInMidAimLeavesTheNextMemberItsCameraControlsAndSharedSkill) {
    choose(Area::Extra, 1);
    game().gameData.demonRaceMedal = 1;
    open();
    const float addY = CameraManager::instance->addY;
    member().health = 1;
    play("key Q down\nwait 0.1");
    ASSERT_TRUE(screens().skillJoys[1]->Lock);
    fall_in_lava();
    // The key comes up only after the aiming member has fallen, so that member cannot end its aim
    // itself. Camera height and the lock on the other stick must be restored all the same.
    play("key Q up");
    wait_for_member();
    EXPECT_EQ(member().playerNumber, 1);
    EXPECT_EQ(CameraManager::instance->addY, addY);
    EXPECT_FALSE(screens().skillJoys[1]->Lock);
    EXPECT_FALSE(stage().CanChange());
    // One more than the special skill's cooldown of 35.
    run(36);
    EXPECT_EQ(skill(Skill::special).actualCoolDown, 0);
}

TEST_F(Party, ASpentSingleUseSkillStaysSpentOverAFallButNotOverAContinue) {
    choose(Area::Classic, 1);
    game().gameData.demonRaceMedal = 1;
    open();
    skill(Skill::special).MakeReady();
    play("pointer 1500 300\nkey F down\nwait 0.2\nkey F up\nwait 0.1");
    ASSERT_TRUE(skill(Skill::special).skillUsed);
    fall_in_lava();
    wait_for_member();
    // An ordinary cooldown would be down to about 33 by now, while a spent single-use skill stays
    // at 35.
    run(2);
    EXPECT_EQ(skill(Skill::special).actualCoolDown, 35);

    member().health = 1;
    fall_in_lava();
    stage().Revive();
    run(1.5f);
    EXPECT_EQ(skill(Skill::special).actualCoolDown, 0);
    EXPECT_FALSE(skill(Skill::special).skillUsed);
}

} // namespace

TEST_F(Party, AChosenSlotThatLostItsProfileIsFilledAndTheStageStillStarts) {
    // A lost choice is replaced by a profile that is not yet taken: 0 and 5 become 0 and 1. A
    // valid second choice moves up when the first is lost, so 5 and 1 become 1 and 0. Classic
    // fields one member, so there both may be 0.
    struct Case {
        Area area;
        int a, b, expected_a, expected_b;
    };
    // Slots 0 and 1 hold profiles; 5 does not.
    for (const Case& c : {Case{Area::Extra, 0, 5, 0, 1}, Case{Area::Extra, 5, 1, 1, 0}, Case{Area::Extra, 5, -1, 0, 1},
                          Case{Area::Final, 0, -1, 0, 1}, Case{Area::Classic, 5, 0, 0, 0}}) {
        choose(c.area, 1);
        game().selectedCharacterA = c.a;
        game().selectedCharacterB = c.b;
        open();
        EXPECT_EQ(game().selectedCharacterA, c.expected_a);
        EXPECT_EQ(game().selectedCharacterB, c.expected_b);
        EXPECT_EQ(stage().spawnedPlayers.size(), c.area == Area::Classic ? 1 : 2);
    }
    // A lone profile makes a pair of itself.
    choose(Area::Extra, 1);
    game().characterSlots[1].reset();
    open();
    EXPECT_EQ(game().selectedCharacterB, 0);
    EXPECT_EQ(stage().spawnedPlayers.size(), 2);
}
