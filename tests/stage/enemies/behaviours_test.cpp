/*
 * Spawns enemies and bullets from short template strings and compares the state just before and
 * just after a moment at which something is due. The fixture's hero stands at (0, 1) with 100000
 * health, so the expected angles and facings are measured from that point and damage is read as
 * health lost. Within a test the waits add up, so changing one of them shifts the checks that come
 * after it.
 */
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/jumper.h"
#include "game/stage/enemies/shooter.h"
#include "stage/enemies/enemy_fixture.h"

using EnemyBehaviours = EnemyFixture;

TEST_F(EnemyBehaviours, ATurretAimsAndFiresOnItsBeatWhileAllowed) {
    const auto turret = spawn("at: [10, 11], children: {Barrel: {}}, Shooter: {playerWatcher: Barrel, shootDelay: 1, "
                              "startPos: [Barrel, Barrel], Projectiles: [{tag: Shot}, {tag: Shot}]}")
                            ->get<Shooter>();
    const auto shots = [] { return find_tagged("Shot"); };
    wait(0.9f);
    // Switching the turret off and on restarts its beat. By the next check 1.8 s have passed in
    // all, but just 0.9 s since the switch, which is short of the 1 s shootDelay.
    turret->set_active(false);
    turret->set_active(true);
    wait(0.9f);
    EXPECT_EQ(shots().size(), 0);
    // This brings the time since the switch to 2.1 s, so beats at 1 s and 2 s have fired. Both
    // listed projectiles leave on a beat, hence four shots.
    wait(1.2f);
    ASSERT_EQ(shots().size(), 4);
    // From the turret at (10, 11) to the hero at (0, 1) the offset is (-10, -10), which is a
    // heading of 225 degrees.
    EXPECT_NEAR(shots()[0]->angle(), 225, 0.5);

    // With allowShoot off even a direct call to Fire adds nothing, and with watchPlayer off the
    // barrel goes back to angle 0. The angle is compared as a difference, so that a reading just
    // under 360 also passes.
    turret->allowShoot = turret->watchPlayer = false;
    turret->Fire();
    wait(1.1f);
    EXPECT_EQ(shots().size(), 4);
    EXPECT_NEAR(angle_between(turret->playerWatcher->angle(), 0), 0, 0.01);

    turret->allowShoot = true;
    // One beat and one direct Fire fall into the time without a current player, yet just one pair
    // of shots is added, from 4 to 6. The hero is put back at the end because the fixture's hero()
    // dereferences this pointer.
    const Ref<Player> member = std::exchange(stage().currentPlayer, nullptr);
    wait(1.1f);
    turret->Fire();
    EXPECT_EQ(shots().size(), 6);
    stage().currentPlayer = member;
}

TEST_F(EnemyBehaviours, AJumperHopsFacingTheHeroAndRestsOnceSwitchedOff) {
    const auto jumper = spawn("at: [10, 10], scale: 2, Body: {gravity_scale: 0, velocity: [-1, 0]}, "
                              "Jumper: {delay: 0.5, jumpTime: 1, jumpForce: 3}")
                            ->get<Jumper>();
    wait(0.6f);
    // A hop replaces the whole velocity, so the -1 sideways from the template is gone. Gravity is
    // off, which keeps the upward 3 unchanged until it is read.
    EXPECT_EQ(jumper->rb->velocity, vec2(0, 3));
    EXPECT_EQ(jumper->local_scale().x, 2);
    // Halting first means that a speed of 3 can come from a new hop alone. Hops are due at 0.5 s
    // and 1.5 s, and the next check is at 1.6 s. The move to x = -10 puts the hero on the other
    // side, which flips the sign of the x scale but keeps its size of 2.
    jumper->rb->halt();
    jumper->set_x(-10);
    wait(1);
    EXPECT_EQ(jumper->rb->velocity.y, 3);
    EXPECT_EQ(jumper->local_scale().x, -2);

    jumper->rb->halt();
    // Unlike the turret, a jumper does not take up its beat again after being switched off and on.
    // The 2 s wait is longer than the delay and jumpTime together.
    jumper->set_active(false);
    jumper->set_active(true);
    wait(2);
    EXPECT_EQ(jumper->rb->velocity.y, 0);
}

TEST_F(EnemyBehaviours, APlainBulletDwindlesAwayUnlessSomethingStopsItFirst) {
    // Three ends for the same bullet: one hangs in the air until its life is over, one flies down
    // into the floor, and one flies left from (3, 1) into the hero and costs 15 health.
    const auto hanging = spawn("from: bullets/cinder, at: [10, 10], with: {life: 2}");
    const auto grounded = spawn("from: bullets/cinder, at: [10, 2], angle: -90, with: {speed: 10}");
    const auto landed = spawn("from: bullets/cinder, at: [3, 1], angle: 180, with: {speed: 10}");
    wait(1.9f);
    EXPECT_FALSE(grounded || landed);
    EXPECT_EQ(health_lost(), 15);
    EXPECT_EQ(hanging->local_scale().x, 1);
    // The life of 2 s ends soon after the full-size check at 1.9 s. From then on the bullet
    // shrinks: at 4.8 s it is under a tenth of its size, and by 5.1 s it is gone.
    wait(2.9f);
    EXPECT_LT(hanging->local_scale().x, 0.1f);
    wait(0.3f);
    EXPECT_FALSE(hanging);
}

TEST_F(EnemyBehaviours, EveryKindHurtsAnIdleHeroForItsPowerAndLeavesNothingBehind) {
    struct Kind {
        const char* name;
        // Where the enemy starts, chosen so that its way of attacking reaches a hero who never
        // moves.
        vec2 at;
    };
    const vec2 above(9, 7), floor(8, 1.3f);
    for (const Kind& kind : std::initializer_list<Kind>{{"squid", above},
                                                        {"inkling", above},
                                                        {"crab", floor},
                                                        {"urchin", above},
                                                        {"jelly", {0, 8}},
                                                        {"puffer", above},
                                                        {"mine", above},
                                                        {"angler", above},
                                                        {"eel", above},
                                                        {"swordfish", above},
                                                        {"clam", floor},
                                                        {"guard", above},
                                                        {"blob", {2, 5}},
                                                        {"nest", floor},
                                                        {"starfish", {3, 3}},
                                                        {"snail", {10, 1.2f}},
                                                        {"watcher", above},
                                                        {"ember", above}}) {
        SCOPED_TRACE(kind.name);
        // Entering the arena again for each kind restores the hero's health and starts from a
        // fresh scene, so the root count is taken before the enemy adds to it.
        enter_arena();
        const auto roots_before = world::roots().size();
        const auto enemy =
            spawn(fmt::format("from: enemies/{}, at: [{}, {}], with: {{power: 101, drops: [], coins: 77}}", kind.name,
                              kind.at.x, kind.at.y))
                ->get<Enemy>();
        // Stops at the first second in which health is lost, so the exact 101 below also shows
        // that one hit landed in that second and not two.
        for (int second = 0; second < 15 && health_lost() == 0; ++second) wait(1);
        EXPECT_EQ(health_lost(), 101);
        enemy->TakeDamage(enemy->health);
        // Leaves time for shots and remains to go. The empty drops list keeps pickups from being
        // left among the roots, and the 77 coins show that the kill was paid.
        wait(13);
        EXPECT_EQ(stage().Coin, 77);
        EXPECT_EQ(world::roots().size(), roots_before);
    }
}

TEST_F(EnemyBehaviours, ShellAndShieldStopShotsThatAnOpeningLetsThrough) {
    // Fires one player shot at the enemy from 5 units to the left (side -1) or right (side 1) and
    // returns the health it cost. At speed 30 the shot arrives after about 0.17 s, well within the
    // wait.
    const auto shoot = [&](Ref<Enemy> enemy, float side) {
        const int before = enemy->obscuredHealth;
        clone(content::parse_template("{from: bullets/base, tag: PlayerAttack, CircleCollider: {layer: PlayerAttack}, "
                                      "with: {power: 5, speed: 30}, Projectile: {isPlayerProjectile: true}}"),
              enemy->position() + vec3(side * 5, 0, 0), side > 0 ? 180 : 0);
        wait(0.4f);
        return before - enemy->obscuredHealth;
    };
    const auto clam = spawn("from: enemies/clam, at: [10, 18]")->get<Enemy>();
    EXPECT_EQ(shoot(clam, -1), 0);
    // The side stays the same and just the time differs: the clam's shell is shut at first and has
    // opened by the second shot.
    wait(2);
    EXPECT_EQ(shoot(clam, -1), 5);

    // Here the side decides. The hero is to the guard's left, and the shot from that side is
    // stopped while the one from behind lands.
    const auto guard = spawn("from: enemies/guard, at: [20, 2]")->get<Enemy>();
    EXPECT_EQ(shoot(guard, -1), 0);
    EXPECT_EQ(shoot(guard, 1), 5);
}

TEST_F(EnemyBehaviours, ABlobsYoungOutliveTheSwingAndAMinesRingWaits) {
    spawn("from: enemies/blob, at: [10, 2], with: {brood: 7}")->get<Enemy>()->TakeDamage(99);
    spawn("from: enemies/mine, at: [10, 15]")->get<Enemy>()->TakeDamage(99);
    // The swing starts after the blob has died and covers the spot where it stood for 0.3 s. Its
    // 99 extra power would kill young with 7 health, so finding both at full health shows that
    // they were spared.
    spawn("at: [10, 2], CircleCollider: {radius: 4, trigger: true, layer: PlayerAttack}, "
          "Melee: {isPlayerMelee: true, extraPower: 99}")
        ->destroy_after(0.3f);
    wait(0.5f);
    const auto young = find_all<Enemy>();
    ASSERT_EQ(young.size(), 2);
    EXPECT_EQ(young[0]->health, 7);
    const auto spines = find_all<Projectile>();
    ASSERT_EQ(spines.size(), 8);
    // The mine stood at x = 10, so the first of its eight spines still hangs 1.4 from the centre
    // after 0.5 s. By 1.1 s it has set off and passed x = 13.
    EXPECT_NEAR(spines[0]->position().x, 11.4f, 0.01);
    wait(0.6f);
    EXPECT_GT(spines[0]->position().x, 13);
}
