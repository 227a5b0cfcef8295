/*
 * Fires bullets and swings hit boxes in an open stage, then reads the damage from the health that
 * is left. Targets stand at height 5, the height at which shoot() fires, so a bullet flying right
 * meets them in order of their x. Each test sets the member's bonus or the bullet's fields before
 * the shot and lets enough time run for the flight. Hits are read from obscuredHealth on enemies,
 * health on the member and Health on crates.
 */
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/objects/box.h"
#include "support/stage_test.h"

namespace {

class Attacks : public StageTest {
protected:
    void SetUp() override { open_classic(); }

    static Ref<Enemy> target(float x) {
        return spawn(fmt::format("{{from: enemies/base, with: {{health: 100}}, at: [{}, 5]}}", x))->get<Enemy>();
    }
    /// A party bullet of power 10 that flies right from (5, 5).
    static Ref<Projectile> shoot(const std::string& fields = "") {
        return spawn("{from: bullets/orb, with: {power: 10, speed: 20}, at: [5, 5], tag: PlayerAttack, CircleCollider: "
                     "{layer: PlayerAttack}, Projectile: {isPlayerProjectile: true, " +
                     fields + "}}")
            ->get<Projectile>();
    }
};

TEST_F(Attacks, BulletsComeAndGoWithoutParsingOrLookingUpAName) {
    const auto orb = content::template_named("bullets/orb");
    // Counted only after the template has been fetched by name, so that lookup stays out of the
    // comparison.
    const ContentWork before = content_work();
    for (int index = 0; index < 20; ++index) clone(orb, {index, 5}, 45);
    run(0.5f);
    for (int index = 0; index < 10; ++index) clone(orb, {index, 5}, 45)->destroy();
    run(0.1f);
    EXPECT_EQ(content_work().parses, before.parses);
    EXPECT_EQ(content_work().lookups, before.lookups);
}

TEST_F(Attacks, ABulletsFlagsDecideWhomItHurtsAndForHowMuch) {
    member().powerBonus = 1.55f;
    // The bonus makes 10 * 1.55 = 15.5, which lands as 15; fixedDamage leaves the bonus out. Only
    // a penetrating bullet gets to the second target. With a Time of 0.1 the bullet flies 20 * 0.1
    // = 2 units and is gone at x = 7, short of the first target at 12.
    const std::tuple<const char*, int, int> cases[] = {{"", 15, 0},
                                                       {"penetrateEnemy: true", 15, 15},
                                                       {"fixedDamage: true", 10, 0},
                                                       {"extraPower: 0", 0, 0},
                                                       {"Time: 0.1", 0, 0}};
    for (const auto& [fields, to_first, to_second] : cases) {
        const auto first = target(12), second = target(20);
        const auto bullet = shoot(fields);
        run(2);
        EXPECT_EQ(100 - first->obscuredHealth, to_first) << fields;
        EXPECT_EQ(100 - second->obscuredHealth, to_second) << fields;
        EXPECT_FALSE(bullet) << fields;
        first->destroy();
        second->destroy();
    }
}

TEST_F(Attacks, AStickingBulletRidesAlongUntilItsTimeIsUp) {
    const auto enemy = target(12);
    const auto arrow = shoot("attachedToSomething: true, Time: 2");
    run(1);
    enemy->set_y(9);
    // The bullet needs about 0.35 seconds for the 7 units, so it is stuck by the time the enemy is
    // moved. Its 2 seconds are over by the last check at 2.5, and the enemy was hurt only once,
    // for 10.
    run(0.5f);
    EXPECT_NEAR(arrow->position().y, 9, 0.01);
    run(1);
    EXPECT_FALSE(arrow);
    EXPECT_EQ(enemy->obscuredHealth, 90);
}

TEST_F(Attacks, APartyBulletWithoutAMemberKeepsItsOwnPower) {
    member().powerBonus = 3;
    // Kills the member, whose bonus would otherwise make the power 30.
    member().TakeDamage(9999);
    run(0.1f);
    EXPECT_EQ(shoot()->ObscuredExtraPower, 10);
}

TEST_F(Attacks, ABulletHitsWithThePowerItHasWhenItLands) {
    const int before = member().health;
    const auto bullet = clone(content::template_named("bullets/orb"), member().position() + vec3(8, 0, 0), 180);
    run(0.1f);
    // The bullet is already in flight, so the member must lose this power and not the one it was
    // fired with.
    bullet->get<Projectile>()->ObscuredExtraPower = 77;
    run(2);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(member().health, before - 77);
}

TEST_F(Attacks, AHitBoxCutsBulletsAndHurtsOnceOrAtEveryNewTouch) {
    for (const bool once : {true, false}) {
        const auto enemy = target(12);
        const auto plain = spawn("{from: bullets/orb, with: {speed: 0}, at: [12, 7]}");
        const auto stubborn =
            spawn("{from: bullets/orb, with: {speed: 0}, at: [12, 7], Projectile: {cantDeleteBullet: true}}");
        const auto blade =
            spawn(fmt::format("{{at: [12, 5], CircleCollider: {{radius: 3, trigger: true, layer: PlayerAttack}}, "
                              "Melee: {{isPlayerMelee: true, extraPower: 10, oneTimeDamage: {}}}}}",
                              once));
        // The blade starts on the enemy, leaves, comes back and leaves again: two touches of 10
        // each, of which oneTimeDamage lets only the first count. The bullets at height 7 lie
        // within its radius of 3.
        for (float x : {30.0f, 12.0f, 30.0f}) {
            run(0.2f);
            blade->set_x(x);
        }
        EXPECT_EQ(enemy->obscuredHealth, once ? 90 : 80);
        EXPECT_TRUE(stubborn && !plain);
        blade->destroy();
    }
}

TEST_F(Attacks, CratesTakeTheirShareRoundedUpAndNothingFromEnemies) {
    const auto crate = spawn("{from: objects/crate, at: [12, 5], Body: ~}")->get<Box>();
    // 3 * 0.5 = 1.5 is rounded up to 2. The enemy's bullet below takes the same path, so a hit
    // from it would show as less than 8.
    shoot("extraPower: 3, BoxAttackPower: 0.5");
    spawn("{from: bullets/orb, at: [5, 5]}");
    run(1);
    EXPECT_EQ(crate->Health, 8);
}

} // namespace
