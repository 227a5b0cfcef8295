/*
 * Follows an enemy through its life: health scaling, hits, death, pay, drops, touch and the boss
 * bar. Most tests use the fixture's idle dummy with 12 health and 3 coins, far from the hero, and
 * the expected sums follow from those two numbers. Coins add up in the stage until a test resets
 * them, so a total at the end of a test covers the kills before it.
 */
#include "engine/physics/body.h"
#include "engine/ui/text.h"
#include "game/stage/allies/friend.h"
#include "game/stage/enemies/enemy_parts.h"
#include "game/stage/pickups/items.h"
#include "stage/enemies/enemy_fixture.h"

#include <climits>

using Enemies = EnemyFixture;

TEST_F(Enemies, HealthIsScaledOnFirstAppearanceWithHalvesToEven) {
    for (const auto& [base, scaled] : {std::pair{3, 4}, {5, 8}, {100, 150}}) {
        // The multiplier is 1 while the inactive enemy is made and 1.5 when it is switched on,
        // which shows that scaling happens on appearance. A half goes to the even number: 3 gives
        // 4.5 and then 4, while 5 gives 7.5 and then 8.
        stage().actualHealthMultiplier = 1;
        const auto enemy = dummy(fmt::format("active: false, with: {{health: {}}}", base));
        stage().actualHealthMultiplier = 1.5f;
        enemy->set_active(true);
        EXPECT_EQ(enemy->health, scaled);
        EXPECT_EQ(enemy->obscuredHealth, scaled);
    }
}

TEST_F(Enemies, AKillPaysOnceByDifficultyAndCycle) {
    struct Case {
        int difficulty, cycles;
        Area area;
        int pay;
    };
    // The 5 coins are paid once, twice or three times for difficulties 0, 1 and 7. Two finished
    // cycles multiply by a further 3 in the Classic area, 5 * 2 * 3 = 30, but change nothing in
    // Extra.
    for (const Case& kill : {Case{0, 0, Area::Classic, 5}, Case{1, 0, Area::Classic, 10}, Case{7, 0, Area::Classic, 15},
                             Case{1, 2, Area::Classic, 30}, Case{1, 2, Area::Extra, 10}}) {
        game().gameData.Difficulty = kill.difficulty;
        game().gameData.newGameCount = kill.cycles;
        game().currentArea = kill.area;
        stage().Coin = 0;
        const auto enemy = dummy("with: {coins: 5}");
        // Eleven of the 12 health leaves the enemy alive and unpaid. The next point kills it, and
        // the blow of 50 on the dead enemy must not pay again.
        enemy->TakeDamage(11);
        EXPECT_EQ(stage().Coin, 0);
        enemy->TakeDamageWithoutSound(1);
        enemy->TakeDamage(50);
        EXPECT_EQ(stage().Coin, kill.pay);
    }
    // Adding 5 here would overflow an int, so the purse has to stop at INT_MAX.
    stage().Coin = INT_MAX - 1;
    dummy("with: {coins: 5}")->TakeDamage(50);
    EXPECT_EQ(stage().Coin, INT_MAX) << "a full purse stays full";
}

TEST_F(Enemies, AHitSoundsAndSquashes) {
    const auto enemy = dummy();
    wait(0.1f);
    const int heard = enemy->enemyHit.times_played();
    enemy->TakeDamage(3);
    // This hit takes health but plays no sound, so the count rises by one for the two hits.
    enemy->TakeDamageWithoutSound(6);
    wait(0.02f);
    EXPECT_EQ(enemy->enemyHit.times_played(), heard + 1);
    EXPECT_LT(enemy->sr[0]->local_scale().x, 0.7f);
    wait(0.5f);
    EXPECT_EQ(enemy->sr[0]->local_scale().x, 1);
}

TEST_F(Enemies, DeathThrowsTheFirstDropUpAndAHoardWide) {
    const auto enemy = dummy();
    enemy->itemsToInstantiate.resize(40, enemy->itemsToInstantiate[0]);
    enemy->TakeDamage(12);
    const auto drops = find_all<Items>();
    ASSERT_EQ(drops.size(), 40);
    EXPECT_EQ(drops[0]->rb->velocity.x, 0);
    // Compares two conditions: drops 0 to 29 must rise slower than 10, and drops 30 to 39 at 10 or
    // more.
    for (int index = 0; index < 40; ++index) EXPECT_EQ(drops[index]->rb->velocity.y >= 10, index >= 30);
    // The dead enemy is gone a moment later, after which the Ref to it reads as false.
    wait(0.02f);
    EXPECT_FALSE(enemy);
}

TEST_F(Enemies, OnlyALoneBossThatDiesOutrightClearsTheStage) {
    // Kills a boss carrying the given flag and returns it for inspection, which is why
    // destroyWhenDie is off. The ending scene must be switched on exactly when the boss has been
    // switched off.
    const auto slay = [&](const std::string& flag) {
        const auto boss = dummy("children: {Ending: {active: false}}, Enemy: {isBoss: true, destroyWhenDie: false, "
                                "cutsceneToEnable: Ending, " +
                                flag + "}");
        boss->TakeDamage(99);
        EXPECT_TRUE(boss->isDead);
        EXPECT_EQ(boss->cutsceneToEnable->active_self(), !boss->active());
        return boss;
    };
    // The first boss stays active and starts no scene, and the second goes but leaves the stage
    // open because it is one of several. With no flag the third clears the stage. All three pay
    // their 3 coins, which makes 9.
    EXPECT_TRUE(slay("dontDoAnythingWhenDie: true")->active());
    EXPECT_FALSE(slay("isPartOfMultipleBoss: true")->active());
    EXPECT_FALSE(stage().Clear);
    slay("");
    EXPECT_TRUE(stage().Clear);
    EXPECT_EQ(stage().Coin, 9);
}

TEST_F(Enemies, ZonesKillAndPayButOldAgeDoesNot) {
    struct Case {
        const char *zone, *flags;
        bool dies;
    };
    // Fall kills unless noFallDamage is set. EnemyDie ignores that flag but spares a boss, and
    // PlayerFall does not touch enemies. The last case has no deadly zone and dies of its
    // autoDieTime.
    for (const Case& fall : {Case{"Fall", "", true}, Case{"Fall", "noFallDamage: true", false},
                             Case{"PlayerFall", "", false}, Case{"EnemyDie", "noFallDamage: true", true},
                             Case{"EnemyDie", "isBoss: true", false}, Case{"Untagged", "autoDieTime: 0.1", true}}) {
        SCOPED_TRACE(fmt::format("{} {}", fall.zone, fall.flags));
        const auto zone =
            spawn(fmt::format("at: [20, 20], tag: {}, BoxCollider: {{trigger: true, layer: Zone}}", fall.zone));
        const auto enemy = dummy(fmt::format("Enemy: {{{}}}", fall.flags));
        wait(0.2f);
        EXPECT_EQ(!enemy, fall.dies);
        zone->destroy();
        if (enemy) enemy->destroy();
        wait(0.02f);
    }
    // Four dummies do not count here: three survived and one died of age. The two killed by zones
    // paid 3 coins each.
    EXPECT_EQ(stage().Coin, 6);
}

TEST_F(Enemies, OnlyASolidBodyBreaksTheShieldBeforeItHurts) {
    stage().SkillShield(10);
    dummy("Enemy: {canDestroyShield: true}", hero().position());
    wait(0.1f);
    EXPECT_EQ(health_lost(), 0);
    // Unlike the first dummy, this one has a collider that is no trigger. It breaks the shield and
    // then hurts for its power of 7 within the same 0.1 s.
    dummy("Enemy: {canDestroyShield: true}, CircleCollider: {trigger: false}, with: {power: 7}", {2, 1});
    wait(0.1f);
    EXPECT_FALSE(stage().isSkillShielded);
    EXPECT_EQ(health_lost(), 7);
}

TEST_F(Enemies, TouchCostsAnAllyUnlessItIsSparedBodies) {
    const auto ally = [](bool spared) {
        return spawn(fmt::format("at: [20, 20], tag: Friend, CircleCollider: {{trigger: true, layer: Friend}}, "
                                 "Friend: {{maxHealth: 9, stayTime: -1, doesntTakeHitByEnemyBody: {}}}",
                                 spared))
            ->get<Friend>();
    };
    const auto plain = ally(false), spared = ally(true);
    dummy("Enemy: {shieldBreakPower: 2}");
    wait(0.2f);
    // The touch costs the ally the enemy's shieldBreakPower, 9 - 2 = 7, and it is taken once in
    // the 0.2 s.
    EXPECT_EQ(plain->health, 7);
    EXPECT_EQ(spared->health, 9);
}

TEST_F(Enemies, APartPassesItsWoundsToTheCentre) {
    const auto eel = spawn("from: enemies/eel, at: [20, 20]");
    const auto ring = eel->get_in_children<EnemyParts>().back();
    wait(0.02f);
    ring->TakeDamage(15);
    // The ring's 15 came off the eel's own health, leaving 25. Exactly 25 more on the ring
    // therefore kills the eel and pays its 8 coins.
    EXPECT_EQ(eel->get<Enemy>()->obscuredHealth, 25);
    EXPECT_LT(ring->actualScale, 1);
    ring->TakeDamageWithoutSound(25);
    EXPECT_EQ(stage().Coin, 8);
}

TEST_F(Enemies, ABossBarCountsInTenThousands) {
    const auto boss = dummy();
    const auto label = spawn("from: ui/world_text")->get<Text>();
    const auto bar = make_object("Bar");
    // A full bar stands for 10000 health and is 4 wide. At 25000 two full bars lie under a half
    // one, so the count is 3 and the width 2. At 20000 the count is 2 with a full bar, not 3 with
    // an empty one. The cases share one bar, and at 0 health it keeps the width from the case
    // before.
    for (const auto& [health, count, width] :
         {std::tuple{25000, "X 3", 2.0f}, {20000, "X 2", 4.0f}, {9999, "X 1", 3.9996f}, {0, "X 1", 3.9996f}}) {
        boss->obscuredHealth = health;
        boss->SetHealthBar(bar, label, {4, 1});
        EXPECT_EQ(label->text, count);
        EXPECT_FLOAT_EQ(bar->local_scale().x, width);
    }
}
