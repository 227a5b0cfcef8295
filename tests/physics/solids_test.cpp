/*
 * Drops, throws and steers bodies and compares where they end up with values worked out by hand.
 * The floor's top is at y = 0 and a ball's radius is 1, so a resting ball stands at y = 1. Tests
 * let time pass by seconds, frames or a single physics step, then read poses and velocities from
 * the objects and landings from the probes' lists.
 */
#include "physics/physics_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

using Solids = PhysicsTest;

TEST_F(Solids, ALandingIsReportedOnceToBothSidesUntilAColliderComesOnAgain) {
    const auto ground = floor(), hero = ball({0, 5});
    run_seconds(2);
    EXPECT_NEAR(hero->position().y, 1, 0.06);
    // Mirroring and slightly growing a resting shape must not count as a second landing.
    hero->set_scale(-1.01f, 1.01f);
    run_seconds(0.5f);
    EXPECT_THAT(ground->collided, ElementsAre("Ball"));
    EXPECT_THAT(hero->collided, ElementsAre("Floor"));

    // No step runs between off and on, yet the contact counts as new, so the list grows from one
    // entry to two.
    hero->get<Collider>()->set_enabled(false);
    hero->get<Collider>()->set_enabled(true);
    run_step();
    EXPECT_EQ(hero->collided.size(), 2);
}

TEST_F(Solids, ABodyFliesTheSameWithASolidShapeOrNone) {
    const std::string settings = "velocity: [200, 10], gravity_scale: 2, drag: 0.5, mass: 4, angular_velocity: 90";
    const auto solid = ball({0, 0}, settings), bare = probe("Bare", "Body: {" + settings + "}");
    timing::set_scale(1.35f);
    for (const auto& object : {solid, bare}) {
        // The impulse is divided by the mass: 10 + 8 / 4 = 12.
        object->get<Body>()->add_impulse({0, 8});
        EXPECT_EQ(object->get<Body>()->velocity.y, 12);
        object->get<Body>()->add_torque(50);
    }
    run_seconds(1);
    // One second at scale 1.35 is 1.35 seconds of game time, so drag leaves 200 * exp(-0.675),
    // about 102.
    EXPECT_NEAR(solid->get<Body>()->velocity.x, 200 * std::exp(-0.5 * 1.35), 1);
    EXPECT_LT(glm::distance(solid->position(), bare->position()), 0.01);
    EXPECT_NEAR(solid->angle(), bare->angle(), 0.1);
    // Shows that the torque and spin did turn the body, as two angles of zero would match as well.
    EXPECT_GT(solid->angle(), 140);
}

TEST_F(Solids, GravityFollowsGameTimeAndAPauseHoldsEverything) {
    const auto stone = ball({0, 0}), lift = ball({9, 0}, "type: Kinematic, velocity: [0, 2]");
    timing::set_scale(0.5f);
    run_seconds(2);
    timing::set_scale(0);
    run_seconds(1);
    // Two seconds at half speed are one second of game time: the stone falls 9.81 / 2 and the lift
    // rises 2. The paused second adds nothing to either.
    EXPECT_NEAR(stone->position().y, -9.81 / 2, 0.06);
    EXPECT_NEAR(lift->position().y, 2, 1e-3);
}

TEST_F(Solids, ATeleportKeepsTheVelocityAndTheDepth) {
    const auto hero = ball({0, 0}, "velocity: [10, 0], gravity_scale: 0");
    run_step();
    hero->set_position({100, 50, 3});
    run_step();
    // A step lasts 0.02 seconds, so a speed of 10 adds 0.2 to the new x, while the depth of 3
    // stays.
    EXPECT_LT(glm::distance(hero->position(), vec3(100.2f, 50, 3)), 1e-3);
}

TEST_F(Solids, BounceKeepsItsShareOfTheSpeed) {
    floor();
    // Without gravity the ball hits at exactly 100, so half of that must come back.
    const auto hero = ball({0, 3}, "velocity: [0, -100], gravity_scale: 0, bounce: 0.5");
    run_seconds(0.2f);
    EXPECT_NEAR(hero->get<Body>()->velocity.y, 50, 0.1);
    EXPECT_THAT(hero->collided, ElementsAre("Floor"));
}

TEST_F(Solids, APlatformMovedOnStepsCarriesItsRiderAndATeleportedOneDoesNot) {
    // With no friction, it is not rubbing that takes the rider along sideways.
    const auto platform = floor(), hero = ball({0, 1}, "friction: 0");
    run_seconds(0.2f);
    for (const vec2 goal : {vec2(30, 9), vec2(-10, -21)}) {
        tween::move(platform, goal, 2).on_physics_step();
        run_seconds(2.1f);
        // The platform's half height and the ball's radius put the rider 2 above the platform's
        // centre. The second goal lies lower, so the rider must also keep up on the way down.
        EXPECT_LT(glm::distance(vec2(hero->position()), goal + vec2(0, 2)), 0.1);
    }
    for (int frame = 0; frame < 5; ++frame) {
        // Setting the position directly is a teleport: the platform shifts by 5 in all and the
        // rider stays at -10.
        platform->set_x(platform->position().x + 1);
        run_frames(1);
    }
    EXPECT_NEAR(hero->position().x, -10, 0.1);
    EXPECT_EQ(hero->collided.size(), 1);
}

TEST_F(Solids, AnIgnoredPairPassesThroughAlsoAfterToggling) {
    const auto ground = floor(), ghost = ball({0, 1}), other = ball({5, 1});
    run_seconds(0.2f);
    ghost->get<Collider>()->ignore(*ground->get<Collider>());
    // Switching the ground off and on rebuilds its contacts, and the ignored pair must outlast
    // that. The other ball shows that the ground still holds everyone else.
    ground->set_active(false);
    ground->set_active(true);
    run_seconds(1.5f);
    EXPECT_LT(ghost->position().y, -5);
    // The one entry is the landing from before the pair was ignored.
    EXPECT_EQ(ghost->collided.size(), 1);
    EXPECT_NEAR(other->position().y, 1, 0.06);
}

TEST_F(Solids, AChildsShapeHoldsUpItsBodyUntilItShrinksToNothing) {
    const auto ground = floor();
    // The leg's lower end is 2 + 4 / 2 = 4 below the table's origin, which gives the resting
    // height. Rotation is frozen because the leg stands off centre and the table would tip over.
    const auto table = probe("Table", "at: [0, 6], Body: {freeze_rotation: true}, "
                                      "children: {Leg: {at: [3, -2], CapsuleCollider: {size: [1, 4]}}}");
    run_seconds(2);
    EXPECT_NEAR(table->position().y, 4, 0.06);
    EXPECT_EQ(table->angle(), 0);
    // The contact carries the name of the object with the collider, not of the one with the body.
    EXPECT_THAT(ground->collided, ElementsAre("Leg"));
    tween::scale(table->child("Leg"), 0, 0.5f);
    run_seconds(3);
    EXPECT_LT(table->position().y, -5);
}

TEST_F(Solids, ABodySteeredEveryFrameIsStillDrawnEvenly) {
    const auto hero = ball({0, 0}, "gravity_scale: 0");
    float last = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // At 120 frames a second a speed of 12 is 0.1 a frame. A physics step spans 2.4 frames, so
        // the drawn pose has to move between steps too.
        hero->get<Body>()->velocity = {12, 0};
        hero->turn(-9);
        run_frames(1);
        world::prepare_drawing(0);
        const float drawn = hero->object().drawn_pose().position.x;
        if (frame > 3) {
            EXPECT_NEAR(drawn - last, 0.1, 1e-3);
        }
        last = drawn;
    }
    // Thirty turns of -9 make -270 degrees, which is the same as 90.
    EXPECT_NEAR(hero->angle(), 90, 0.01);
}
