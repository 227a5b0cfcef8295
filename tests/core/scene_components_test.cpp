/*
 * Spawns small scenes from text, lets game time pass and compares cameras, followers, tweens,
 * blinkers and particles with values worked out from their settings. Nothing moves between the
 * calls that run frames or seconds, so a test can change fields and read them back in between. The
 * expected numbers follow from the spawned text and the times run so far in the test, so these
 * have to change together. The aliases let one fixture serve several suites, as GoogleTest wants a
 * single fixture class per suite.
 */
#include "engine/physics/body.h"
#include "engine/render/effects/particles.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/effects/after_image_emitter.h"
#include "game/core/events/tween_event.h"
#include "game/core/visibility/disappear.h"
#include "game/stage/follow/chase_pattern.h"
#include "game/stage/follow/two_target_camera.h"
#include "support/world_test.h"

namespace {

using CameraTest = WorldTest;
using TweenEventTest = WorldTest;
using MotionTest = WorldTest;
using VisibilityTest = WorldTest;
using SceneEffectsTest = WorldTest;

// Depth counts as well, so a node at the right x and y but the wrong z fails. The node must still
// exist, as its position is read without a check.
testing::AssertionResult is_at(const Ref<Node>& node, Point place) {
    const vec3 at = node->position();
    if (glm::distance(at, vec3(place)) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << at.x << ", " << at.y << ", " << at.z;
}

TEST_F(CameraTest, ClosesAShareOfTheGapEachStep) {
    const Ref<CameraManager> rig =
        spawn("{from: core/camera_rig, CameraManager: {addX: 2, addY: 3}}")->get<CameraManager>();
    // Without a target the rig stays at the origin, and the offset of 2 and 3 is not applied
    // either.
    run_seconds(0.1f);
    EXPECT_TRUE(is_at(rig, {0, 0, -35}));

    rig->target = spawn("at: [98, 7]");
    // The goal is the target plus the offset, 98 + 2 and 7 + 3. Three frames close 14 per cent of
    // the gap on both axes: 14 of 100 and 1.4 of 10.
    run_frames(3);
    EXPECT_TRUE(is_at(rig, {14, 1.4f, -35}));
    rig->dontMoveY = true;
    rig->zoom = 50;
    // Jumps the whole way in one call and takes the new zoom as its depth. With dontMoveY the
    // target's height of 7 is ignored and only the offset of 3 remains.
    rig->instaMoveCamera();
    EXPECT_TRUE(is_at(rig, {100, 3, -50}));

    // An arena narrower than the view: the rig stops at its bounds, and the offset still moves it past them.
    rig->minX = -4;
    rig->maxX = 4;
    // The target is cut to the bounds first and the offset is added afterwards: 98 becomes 4 and
    // then 6, and on the other side -98 becomes -4 and then -2. Cutting last would give 4 here.
    rig->instaMoveCamera();
    EXPECT_TRUE(is_at(rig, {6, 3, -50}));
    rig->target = spawn("at: [-98, 7]");
    rig->instaMoveCamera();
    EXPECT_TRUE(is_at(rig, {-2, 3, -50}));
}

TEST_F(CameraTest, ShakesAndFlashesEndWhereTheyBegan) {
    const Ref<CameraManager> rig = spawn("{from: core/camera_rig, with: {background: 0000ff}}")->get<CameraManager>();
    run_frames(1);
    // Two shakes and a colour overlap with different lengths, so one that ends must not disturb
    // the others. The longest takes 0.3 s, and the final checks come at 0.35 s.
    rig->TickleCamera(0.25f, 2);
    rig->ShakeCameraCircular(0.2f, 1);
    rig->ColorCamera({1, 0, 0}, 0.3f);
    // The colour shows at once, before any frame has run.
    EXPECT_EQ(rig->mainCam->background, (Color{1, 0, 0}));
    run_seconds(0.25f);
    EXPECT_GT(glm::length(rig->mainCam->local_position()), 0.5f);
    run_seconds(0.1f);
    EXPECT_EQ(rig->mainCam->local_position(), vec3(0));
    EXPECT_EQ(rig->mainCam->background, (Color{0, 0, 1}));
}

TEST_F(CameraTest, FramesTwoTargetsUntilOneIsGone) {
    const Ref<Object> scene = spawn(R"(
TwoTargetCamera: {TargetA: A, TargetB: B, Lock: true, CamSlider: 0.25, Zoom: 50}
children: {Rig: core/camera_rig, A: {at: [0, 8]}, B: {at: [40, 0, 9]}})");
    run_seconds(3);
    // The view sits a quarter of the way from A to B: 0.25 * 40 = 10 across and 8 - 0.25 * 8 = 6
    // up. Its depth comes from Zoom, and B's own depth of 9 plays no part.
    EXPECT_TRUE(is_at(CameraManager::instance, {10, 6, -50}));
    scene->child("B")->destroy();
    run_frames(1);
    // A goes far away, so a camera that still followed it would clearly leave its place.
    scene->child("A")->set_x(-100);
    run_seconds(1);
    EXPECT_TRUE(is_at(CameraManager::instance, {10, 6, -50}));

    // Released, as a stage does when its boss falls, the rig follows A again at the zoom it had before.
    scene->get<TwoTargetCamera>()->Release();
    run_seconds(3);
    EXPECT_TRUE(is_at(CameraManager::instance, {-100, 8, -35}));
    EXPECT_FALSE(scene->get<TwoTargetCamera>()->Lock);
}

TEST_F(TweenEventTest, PlaysOnceAtATime) {
    const Ref<TweenEvent> path =
        spawn(
            "{at: [0, 0, 5], TweenEvent: {startDelay: 0.5, Tweens: [{x: 4, d: 0.5}, {d: 0.5}, {y: 2, r: 450, d: 0}]}}")
            ->get<TweenEvent>();
    // The start delay counts too: 0.5 + 0.5 = 1 through the first step, and 1.5 through the pause.
    // The last step takes no time, and an index past the end gives the whole length.
    EXPECT_FLOAT_EQ(path->time_through(1), 1);
    EXPECT_FLOAT_EQ(path->time_through(9), 1.5f);
    path->Move();
    // A second call during a play is ignored; a second run would have moved the path beyond 4.
    path->Move();
    run_seconds(0.5f);
    EXPECT_TRUE(is_at(path, {0, 0, 5}));
    run_seconds(0.9f);
    // At 1.4 s the first step is complete and the empty one acts as a pause. The step of zero
    // length then applies in full, and its turn of 450 degrees reads as 90.
    EXPECT_TRUE(is_at(path, {4, 0, 5}));
    run_seconds(0.3f);
    EXPECT_TRUE(is_at(path, {4, 2, 5}));
    EXPECT_NEAR(path->angle(), 90, 0.01);
    EXPECT_FALSE(path->Lock);
}

TEST_F(TweenEventTest, ARepeatingPathNeverDrifts) {
    for (const float time_scale : {0.2f, 1.0f, 1.35f, 7.5f}) {
        timing::set_scale(time_scale);
        // The short, uneven durations make steps end between frames, so a remainder lost or
        // counted twice would add up. One way takes 0.188 s, so 30 s at normal speed hold about 80
        // round trips.
        const Ref<TweenEvent> path = spawn(R"(TweenEvent: {moveOnStart: true, repeat: true, reverseOnEnd: true,
            NoEase: true, Tweens: [{x: 30, r: 40, d: 0.131}, {x: -5, y: 9, d: 0.007}, {y: 3, d: 0.05}]})")
                                         ->get<TweenEvent>();
        run_seconds(30);
        EXPECT_TRUE(path->Lock);
        // The trip under way still finishes. Even at a time scale of 0.2 a round trip lasts at
        // most 0.376 / 0.2 = 1.88 s, well within the 3 s that follow.
        path->repeat = false;
        run_seconds(3);
        EXPECT_TRUE(is_at(path, {0, 0})) << time_scale;
        EXPECT_NEAR(angle_between(0, path->angle()), 0, 0.01);
    }
}

TEST_F(TweenEventTest, AnEmptyLoopEndsAndACutPlayStaysLocked) {
    // A repeating path without steps has nothing that takes time, so it must end and unlock
    // instead of going round forever.
    const Ref<TweenEvent> empty = spawn("TweenEvent: {moveOnStart: true, repeat: true}")->get<TweenEvent>();
    const Ref<TweenEvent> cut =
        spawn("TweenEvent: {moveOnStart: true, Tweens: [{x: 1, d: 1}, {x: 1, d: 1}]}")->get<TweenEvent>();
    run_seconds(0.5f);
    EXPECT_FALSE(empty->Lock);
    // Switching the object off cuts the play after its first step has begun. That step still
    // reaches 1, but the second never starts, and Lock stays set, so the later Move does nothing.
    cut->set_active(false);
    cut->set_active(true);
    cut->Move();
    run_seconds(3);
    EXPECT_TRUE(is_at(cut, {1, 0}));
}

TEST_F(MotionTest, FollowersEndWhereTheirSettingsSay) {
    // The goal is 10 away in the plane, so a speed of 2.5 covers half the way in 2 s, while 50
    // stops at the goal without passing it. Movers keep their own depth. With onlyFollowX the
    // expected move is in y alone. The scroll runs at 3 / 1.5 = 2 per second and starts over after
    // 1.5 s, which leaves it at 1.
    const std::pair<const char*, vec3> followers[] = {
        {"ChasingTarget: {Target: Goal, followTarget: true, followSpeed: 2.5}", {3, 4, 0}},
        {"ChasingTarget: {Target: Goal, followTarget: true, followSpeed: 50}", {6, 8, 0}},
        {"ObjectFollow: {Target: Goal, speed: 20}", {6, 8, 0}},
        {"ObjectFollow: {Target: Goal, speed: 20, onlyFollowX: true}", {0, 8, 0}},
        {"ObjectFollow: {Target: Goal, speed: 20, targetIsPlayer: true}", {0, 0, 0}},
        {"InfiniteScroll: {x: 3, d: 1.5, moveOnStart: true}", {1, 0, 0}},
    };
    for (const auto& [component, end] : followers) {
        const Ref<Object> scene = spawn(fmt::format("children: {{Goal: {{at: [6, 8, 3]}}, Mover: {{{}}}}}", component));
        run_seconds(2);
        EXPECT_TRUE(is_at(scene->child("Mover"), end)) << component;
    }
}

TEST_F(MotionTest, AChaserSetsItsVelocityUnlessItIsHeld) {
    const Ref<ChasePattern> chaser = spawn(R"(children:
  Goal: {at: [3000, 4000]}
  Chaser: {Body: {mass: 20, gravity_scale: 0}, ChasePattern: {Target: Goal, speed: -2}})")
                                         ->child("Chaser")
                                         ->get<ChasePattern>();
    run_seconds(0.1f);
    // The unit direction to the goal is (0.6, 0.8), and the negative speed turns it away from the
    // goal. Times -2 this gives (-1.2, -1.6), and the expected x is twice that. The goal is so far
    // off that the direction hardly changes meanwhile.
    EXPECT_LT(glm::distance(chaser->rb->velocity, vec2(-2.4f, -1.6f)), 0.01f);
    chaser->lockMove = true;
    // While the chaser is held it must leave this velocity alone, so that other code can push the
    // body. Stop still works under the lock.
    chaser->rb->velocity = {7, 0};
    run_seconds(0.1f);
    EXPECT_NEAR(chaser->rb->velocity.x, 7, 0.01);
    chaser->Stop();
    EXPECT_EQ(chaser->rb->velocity, vec2(0));
}

TEST_F(MotionTest, ATentacleOfNestedPartsLagsBehindItsRoot) {
    const Ref<Object> root = spawn(R"(
Tentacle: {TentacleParts: [., Middle, Tip], Smooth: 5}
children: {Middle: {children: {Tip: {children: {Eye: {DontRotate: {rotationZ: 15}}}}}}})");
    const Ref<Object> middle = root->child("Middle"), tip = middle->child("Tip");
    run_frames(1);
    root->set_angle(90);
    run_seconds(0.2f);
    // The parts are nested, so plain parenting would turn them all by 90 degrees at once.
    // Smoothing at rate 5 for 0.2 s closes about 1 - 1/e of the gap, near 57 degrees. The tip
    // chases the middle, which is itself still turning, and gets to about 24. The tolerance covers
    // the frame steps.
    EXPECT_NEAR(middle->angle(), 58, 2);
    EXPECT_NEAR(tip->angle(), 25, 2);
    EXPECT_NEAR(tip->child("Eye")->angle(), 15, 0.01);
    run_seconds(3);
    EXPECT_NEAR(tip->angle(), 90, 0.1);
}

TEST_F(MotionTest, PetalsFanOutAlongTheirStems) {
    const Ref<Object> flower = spawn(R"(
FlowerRotate: {Objects: [Petal, Plucked], Distance: 4, MoveSpeed: 10, RotateSpeed: 10, FixRotation: true}
children: {Stem: {angle: 90, children: {Petal: {}}}, Plucked: {}})");
    // A destroyed entry stays in the list of objects and must not keep the other petals from
    // moving.
    flower->child("Plucked")->destroy();
    run_seconds(2);
    // The petal moves 4 along its stem's own upward axis, which a turn of 90 degrees points
    // towards negative x. FixRotation keeps the petal itself upright in the world.
    EXPECT_TRUE(is_at(flower->child("Stem/Petal"), {-4, 0}));
    EXPECT_NEAR(angle_between(0, flower->child("Stem/Petal")->angle()), 0, 0.01);
}

TEST_F(VisibilityTest, AVanishingObjectLosesItsColliderAndThenGoes) {
    const Ref<Object> coin = spawn(R"({Sprite: {}, CircleCollider: {}, Disappear: {rend: ., colliderToDisable: .,
        Time: 1, FadeTime: 0.5, Transparent: true, targetScale: [2, 3], dieOnStart: true}})");
    // The fade fills the last FadeTime of Time, so it starts at 0.5 s and the coin is still whole
    // here. At 0.9 s it is nearly clear and can no longer be touched, and at 1.1 s the reference
    // is empty.
    run_seconds(0.5f);
    EXPECT_EQ(coin->get<Sprite>()->color.a, 1);
    EXPECT_TRUE(coin->get<Collider>()->enabled());
    run_seconds(0.4f);
    EXPECT_LT(coin->get<Sprite>()->color.a, 0.2f);
    EXPECT_FALSE(coin->get<Collider>()->enabled());
    run_seconds(0.2f);
    EXPECT_FALSE(coin);
}

TEST_F(VisibilityTest, ARecycledObjectComesBackWhole) {
    const Ref<Disappear> coin = spawn(R"({Sprite: {}, CircleCollider: {}, Disappear: {rend: ., colliderToDisable: .,
        Time: 0.5, ColDisTime: 0.5, Transparent: true, Recyclabe: true}})")
                                    ->get<Disappear>();
    coin->Explode();
    run_seconds(1);
    // A recycled object is switched off rather than destroyed, so its colour and collider must be
    // put back, or its next use would start invisible and untouchable.
    EXPECT_FALSE(coin->active());
    EXPECT_EQ(coin->rend->color.a, 1);
    EXPECT_TRUE(coin->colliderToDisable->enabled());
}

// Counts entries rather than time spent touching, so a collider that goes off and on again adds
// one each time. The description below lets spawned text name it.
struct TouchCounter : Component {
    int touches = 0;
    void on_trigger_enter(Collider&) override { ++touches; }
};
DESCRIBE(TouchCounter)

TEST_F(VisibilityTest, ABlinkingColliderTouchesAnewUntilItIsDisabled) {
    const Ref<TouchCounter> victim = spawn("{CircleCollider: {}, TouchCounter: {}}")->get<TouchCounter>();
    const Ref<Object> zone = spawn("{CircleCollider: {trigger: true}, ColliderBlinker: {Delay: 1}}");
    run_seconds(2.9f);
    EXPECT_EQ(victim->touches, 4);
    zone->find_component(type_named("ColliderBlinker"))->set_enabled(false);
    // Long enough for further touches at the earlier pace, so an unchanged count means that the
    // blinking has really stopped.
    run_seconds(2);
    EXPECT_EQ(victim->touches, 4);
}

TEST_F(VisibilityTest, ABlinkerCountsItsFlipsAndStartsOverWhenSwitchedOn) {
    const Ref<Object> prompt = spawn(R"(
UIBlinker: {Time: 0.1, Loop: 3, objectToBlink: [Arrow], spriteToBlink: [Shadow]}
children: {Arrow: {active: false}, Shadow: {Sprite: {}}, Twin: {Sprite: {}, ColorFollow: {FollowTarget: Shadow}}})");
    // The arrow was spawned inactive, so the blinker has shown it at its start. Three flips from
    // there end on hidden, long before the second is over.
    EXPECT_TRUE(prompt->child("Arrow")->active());
    run_seconds(1);
    EXPECT_FALSE(prompt->child("Arrow")->active());
    EXPECT_FALSE(prompt->child("Twin")->get<Sprite>()->enabled());
    prompt->set_active(false);
    // Switching the object on again starts the count afresh, and its targets are shown at once,
    // without waiting for a frame.
    prompt->set_active(true);
    EXPECT_TRUE(prompt->child("Shadow")->get<Sprite>()->enabled());
}

TEST_F(VisibilityTest, AColourChangeEndsWithItsEventAndAnEmptyContainerGoes) {
    const Ref<Object> box = spawn(R"(
ObjectPacker: {}
children: {Water: {TileMap: {tiles: reef}, TilemapColorTween: {Time: 0.5, colorToChange: 000000, OnEndTween: [[., destroy]]}}})");
    // Its steps of 0.01 s keep time: halfway through its time it is halfway there.
    run_seconds(0.25f);
    EXPECT_NEAR(box->child("Water")->get<Graphic>()->color.r, 0.5, 0.03);
    run_seconds(1.75f);
    // The box has to outlive its last child up to this point, since its children are read through
    // it. It then goes by itself within the next 0.6 s.
    EXPECT_TRUE(box->children().empty());
    run_seconds(0.6f);
    EXPECT_FALSE(box);
}

TEST_F(SceneEffectsTest, AfterImagesCopyThePoseAndFadeAway) {
    const Ref<AfterImageEmitter> emitter = spawn(R"(
scale: [-2, 2]
AfterImageEmitter: {TargetSprites: [Body], AfterImageTemplate: effects/after_image}
children: {Body: {at: [1, 0], angle: 30, Sprite: {image: heroes/knight}}})")
                                               ->get<AfterImageEmitter>();
    run_seconds(0.55f);
    EXPECT_FALSE(find_first<AfterImage>());
    emitter->Emitting = true;
    run_seconds(0.3f);
    ASSERT_EQ(find_all<AfterImage>().size(), 3);
    const Ref<Sprite> copy = find_first<AfterImage>()->Sr;
    // A point away from the origin checks position, angle, size and the mirroring by the negative
    // scale all at once; the origin would check the position alone.
    EXPECT_LT(glm::distance(copy->to_world({1, 1}), emitter->child("Body")->to_world({1, 1})), 0.001f);
    EXPECT_EQ(copy->image.name(), "heroes/knight");
    EXPECT_LT(copy->color.a, 0.5f);

    // Emitting was still true when the object went off. No image a second later means that the old
    // ones have faded and that switching it on again brings no new ones.
    emitter->set_active(false);
    emitter->set_active(true);
    run_seconds(1);
    EXPECT_FALSE(find_first<AfterImage>());
}

TEST_F(SceneEffectsTest, AGustDiesAwayAndIceStopsABurst) {
    const Ref<Particles> gust = spawn("{Particles: {velocity_multiplier: [-8, 2]}, ParticleStabilizer: {Particle: ., "
                                      "xMultiplier: 1, yMultiplier: 1}}")
                                    ->get<Particles>();
    const Ref<Particles> ice =
        spawn("{Particles: {playback_speed: 15}, IceExplosion: {Ps: [.], EnemyColor: ff0000, IceColor: 0000ff}}")
            ->get<Particles>();
    run_seconds(1);
    // This is about 3.21: an excess of 6 over the normal rate of 1, after one second of decay at
    // rate 1.
    EXPECT_NEAR(gust->playback_speed, 1 + 6 / std::exp(1), 0.02);
    run_seconds(1);
    EXPECT_EQ(ice->tint, (Color{0, 0, 1}));
    EXPECT_NEAR(ice->playback_speed, 0, 0.001);
}

} // namespace
