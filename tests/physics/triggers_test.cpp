/*
 * Checks which contacts triggers report, which body a collider belongs to, and what rays and
 * overlaps find. The trigger tests place probes, run physics steps and read the names that each
 * side wrote down. Queries and body lookups are instead asked right after a change, with no step
 * between. Tests that go through several cases reset the world for each, so that objects of one
 * case can't meet those of the next.
 */
#include "engine/physics/queries.h"
#include "physics/physics_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

DESCRIBE(ContactProbe)

using Triggers = PhysicsTest;

TEST_F(Triggers, ReportEnterOnceAndThenStayToBothSidesWhateverTheOtherIs) {
    // The zone has no body, so the first two cases also show that a report needs no body on either
    // side.
    for (const char* other : {"CircleCollider: {}", "BoxCollider: {trigger: true}",
                              "CapsuleCollider: {}, Body: {gravity_scale: 0}", "BoxCollider: {}, Body: {type: Static}",
                              "PolygonCollider: {points: [[0, 0], [1, 0], [0, 1]]}, Body: {type: Kinematic}"}) {
        SCOPED_TRACE(other);
        world::reset();
        const auto zone = probe("Zone", "BoxCollider: {trigger: true}"), visitor = probe("Visitor", other);
        run_seconds(2);
        EXPECT_THAT(zone->entered, ElementsAre("Visitor"));
        EXPECT_THAT(visitor->entered, ElementsAre("Zone"));
        // Two seconds are 100 steps: the first reports the entry and the other 99 report a stay.
        EXPECT_EQ(zone->stays, 99);
        EXPECT_EQ(visitor->stays, 99);
        EXPECT_THAT(visitor->collided, IsEmpty());
    }
}

TEST_F(Triggers, FollowTheLayerMatrix) {
    const auto bullet = probe("Bullet", "CircleCollider: {trigger: true, layer: EnemyAttack}");
    // All of them lie on the same spot, so the layer alone decides who meets the bullet. Each
    // probe is named after its layer, which lets the list of names show the matrix.
    for (const char* layer : {"EnemyAttack", "Enemy", "Player", "Items", "Ground"})
        probe(layer, fmt::format("CircleCollider: {{trigger: true, layer: {}}}", layer));
    run_step();
    EXPECT_THAT(bullet->entered, ElementsAre("Player", "Ground"));
    // A layer name that doesn't exist is refused when the object is spawned.
    EXPECT_THROW(spawn("BoxCollider: {layer: Nowhere}"), ContentError);
}

TEST_F(Triggers, OffAndOnWithoutAStepBetweenEntersAfresh) {
    const auto zone = probe("Zone", "BoxCollider: {trigger: true}"), hero = ball({0, 0}, "gravity_scale: 0");
    run_step();
    // Each side is switched off and on twice, once by its collider and once by its whole object.
    // With the first entry that makes 1 + 2 * 2 = 5.
    for (const auto& side : {zone, hero}) {
        side->get<Collider>()->set_enabled(false);
        side->get<Collider>()->set_enabled(true);
        run_step();
        side->set_active(false);
        side->set_active(true);
        run_step();
    }
    EXPECT_EQ(zone->entered.size(), 5);
    EXPECT_EQ(hero->entered.size(), 5);
    // Each step after the first follows a switch, so none of them finds the old contact still
    // going on.
    EXPECT_EQ(zone->stays, 0);
}

TEST_F(Triggers, ABulletSpentOnItsFirstTargetSparesTheSecond) {
    const auto bullet = probe("Bullet", "CircleCollider: {trigger: true, layer: PlayerAttack}");
    const auto first = probe("First", "BoxCollider: {layer: Enemy}"),
               second = probe("Second", "BoxCollider: {layer: Enemy}");
    // This runs inside the report of the entry, so the bullet goes off while the second target's
    // contact from the same step is still to be told.
    bullet->answer = [&](Collider&) { bullet->get<Collider>()->set_enabled(false); };
    run_seconds(0.1f);
    EXPECT_THAT(bullet->entered, ElementsAre("First"));
    // The target that was hit must still hear of the bullet.
    EXPECT_THAT(first->entered, ElementsAre("Bullet"));
    EXPECT_THAT(second->entered, IsEmpty());
    EXPECT_EQ(first->stays, 0);
}

TEST_F(Triggers, AChildReportsItsOwnObjectAndNeverTouchesItsOwnBody) {
    // The arm spans x 0 to 4. It overlaps its own boss at one end, which must stay silent, and
    // reaches the zone at the other.
    const auto boss = probe("Boss", "Body: {gravity_scale: 0}, BoxCollider: {}, children: {Arm: {ContactProbe: {}, "
                                    "at: [2, 0], BoxCollider: {size: [4, 1], trigger: true}}}");
    const auto zone = probe("Zone", "at: [4, 0], CircleCollider: {trigger: true}");
    run_step();
    EXPECT_THAT(zone->entered, ElementsAre("Arm"));
    EXPECT_THAT(boss->child("Arm")->get<ContactProbe>()->entered, ElementsAre("Zone"));
    // The arm moves with the boss's body, but its contacts go to the arm's own probe and not up to
    // the boss.
    EXPECT_THAT(boss->entered, IsEmpty());
}

// A collider's body is looked up once for many pairs, and again whenever the trees change: it follows its object to
// another parent, to a body of its own, and out to none.
TEST_F(Triggers, AColliderBelongsToTheNearestBodyAboveItWhereverItGoes) {
    const auto arm = spawn("BoxCollider: {}");
    const Collider& collider = *arm->get<BoxCollider>();
    EXPECT_FALSE(collider.body());
    const auto boss = spawn("Body: {gravity_scale: 0}"), mount = spawn("Body: {gravity_scale: 0}");
    arm->set_parent(&*boss);
    EXPECT_EQ(collider.body(), boss->get<Body>());
    arm->set_parent(&*mount);
    EXPECT_EQ(collider.body(), mount->get<Body>());
    // A body on the collider's own object comes before that of any parent.
    arm->add<Body>();
    EXPECT_EQ(collider.body(), arm->get<Body>());
    const auto free = spawn("BoxCollider: {}");
    free->set_parent(&*arm);
    // The search stops at the arm's body, though the mount above it has one as well.
    EXPECT_EQ(free->get<BoxCollider>()->body(), arm->get<Body>());
    free->set_parent(nullptr);
    EXPECT_FALSE(free->get<BoxCollider>()->body());
}

TEST_F(Triggers, ShapesFollowScaleMirroringAndTurning) {
    // A template with one point that its shape must cover and one that it must not. The points are
    // chosen so that a shape that ignored its scale, mirroring or angle would fail.
    struct Case {
        const char* object;
        vec2 inside, outside;
    };
    // In the first case the offset 2 times the scale -2 puts the centre at -4, and the box spans
    // -5 to -3. A circle takes the larger scale and stays round: radius 3 covers (2.9, 0) but not
    // (2.4, 2.4), which is about 3.39 away. A stretched capsule keeps its round ends, which leaves
    // out (0.9, 2.9).
    for (const Case& shape :
         {Case{"scale: [-2, 1, 0], BoxCollider: {offset: [2, 0]}", {-4.9f, 0}, {4, 0}},
          Case{"angle: 45, BoxCollider: {size: [10, 1]}", {3, 3}, {3, -3}},
          Case{"scale: [1, -3, 0], CircleCollider: {radius: 1}", {2.9f, 0}, {2.4f, 2.4f}},
          Case{"scale: [1, 3], CapsuleCollider: {size: [2, 2]}", {0, 2.9f}, {0.9f, 2.9f}},
          Case{"scale: [-1, 1], PolygonCollider: {points: [[0, 0], [4, 0], [0, 4]]}", {-1, 2}, {-3, 3}}}) {
        SCOPED_TRACE(shape.object);
        world::reset();
        const auto object = probe("Shape", shape.object);
        EXPECT_EQ(physics::overlap_circle(shape.inside, 0.01f).size(), 1);
        EXPECT_THAT(physics::overlap_circle(shape.outside, 0.01f), IsEmpty());

        const auto zone = probe("Zone", "BoxCollider: {size: [50, 50], trigger: true}");
        // Flattened before the first step, the shape has no area and must not enter, although it
        // lies within the zone. Given its height back, it enters like a new one.
        object->set_scale(1, 0);
        run_step();
        EXPECT_THAT(zone->entered, IsEmpty());
        object->set_scale(1, 1);
        run_step();
        EXPECT_THAT(zone->entered, ElementsAre("Shape"));
    }
    // The point (1, 1) dents the outline, and a polygon that isn't convex is refused.
    EXPECT_THROW(spawn("PolygonCollider: {points: [[0, 0], [4, 0], [1, 1], [0, 4]]}"), ContentError);
}

using Queries = PhysicsTest;

TEST_F(Queries, RaysGiveTheMaskedHitsNearestFirst) {
    floor();
    probe("Crate", "at: [0, 4], CapsuleCollider: {size: [6, 2], layer: Box}");
    probe("Coin", "at: [0, 7], CircleCollider: {layer: Items, trigger: true}");
    probe("Self", "at: [0, 10], CircleCollider: {layer: Enemy}");

    // The direction has a length of 5, yet distances come out in world units: the floor is 10
    // away, not 2. The mask leaves out the coin and the circle around the ray's start.
    const auto hits = physics::raycast_all({0, 10}, {0, -5}, 500, LayerMask::of({"Ground", "Box"}));
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].collider->name(), "Crate");
    EXPECT_NEAR(hits[0].point.y, 5, 1e-3);
    EXPECT_NEAR(hits[1].distance, 10, 1e-3);

    // Without a mask the ray also meets triggers and the shape that it starts in, at distance 0.
    // It ends at y = 5.1, just above the crate's top at 5.
    const auto near = physics::raycast_all({0, 10}, {0, -1}, 4.9f);
    ASSERT_EQ(near.size(), 2);
    EXPECT_EQ(near[0].distance, 0);
    EXPECT_NEAR(near[1].distance, 2.5, 1e-3);
}

TEST_F(Queries, SeeMovesAndSwitchesAtOnce) {
    const auto coin = probe("Coin", "at: [9, 0], CircleCollider: {layer: Items}");
    // The floor overlaps this box too, but the mask keeps it out of the count.
    const auto found = [] { return physics::overlap_box({0, 0}, {7.5f, 7.5f}, LayerMask::of({"Items"})).size(); };
    floor();
    EXPECT_EQ(found(), 0);
    // No step runs after this move or the switch below, so the queries must see both by
    // themselves.
    coin->set_x(4);
    EXPECT_EQ(found(), 1);
    coin->get<Collider>()->set_enabled(false);
    EXPECT_EQ(found(), 0);
}

TEST_F(Triggers, ABeamSquashedToASliverHitsNothingUntilItWidens) {
    // At a scale of 0.0001 the beam is 0.00016 high and counts as nothing; at 0.05 it is 0.08 high
    // and hits.
    const std::string box = "BoxCollider: {size: [40, 1.6], offset: [20, 0], trigger: true, layer: EnemyAttack}";
    for (const std::string& beam : std::initializer_list<std::string>{
             "scale: [1, 0.0001], " + box, "scale: [1, 0.0001], children: {Ray: {" + box + "}}",
             "CapsuleCollider: {size: [40, 1.6], trigger: true, layer: EnemyAttack}, scale: [1, 0.0001]"}) {
        SCOPED_TRACE(beam);
        world::reset();
        const auto ray = probe("Beam", beam);
        const auto hero = probe("Hero", "at: [10, 0], CircleCollider: {radius: 1, layer: Player}");
        run_step();
        EXPECT_THAT(hero->entered, IsEmpty());
        ray->set_scale(1, 0.05f);
        run_step();
        // Only the count is checked, because the name is Ray where the collider sits on a child
        // and Beam elsewhere.
        EXPECT_THAT(hero->entered, testing::SizeIs(1));
    }
}
