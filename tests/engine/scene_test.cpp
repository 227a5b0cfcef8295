/*
 * Checks how objects and components live from frame to frame: the order of callbacks, routines and
 * their waits, clones, poses under parents and drawing between steps. Diarist is the main probe;
 * its callbacks and routines write to one static diary, which read_diary() returns and empties, so
 * each expectation covers just what happened since the last reading. The expected numbers rest on
 * 120 frames and 50 steps a second, with game time multiplied by the scale.
 */
#include "support/world_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Writes its callbacks into a shared diary.
struct Diarist : Component {
    static inline List<std::string> diary;
    Maybe<Diarist> partner;
    List<Ref<Object>> marks;
    MaybeTemplate<Diarist> offspring;
    Event rung;
    int count = 0;
    bool careless = false;

    void note(const std::string& what) { diary.push_back(name() + " " + what); }
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_frame() override {
        // With no partner set this throws, so the count below is not reached in that frame.
        if (careless) partner->note("unreached");
        ++count;
    }

    Routine NoteAfter(float delay, std::string what) {
        co_await seconds(delay);
        note(what);
    }
    // The wait for the inner routine ends when that routine does. No test gives marks to the
    // diarist running this, so index 3 fails and the last note is never written.
    Routine Nested() {
        co_await NoteAfter(0.5f, "inner");
        note("outer");
        marks[3]->destroy();
        note("unreached");
    }
    Routine Ticks(int count, float each, bool real) {
        // The choice between the two clocks is made anew for each wait, but both branches give
        // something that can be awaited.
        for (int tick = 0; tick < count; ++tick) co_await (real ? real_seconds(each) : seconds(each));
        note("ticked");
    }
    // Each link starts its successor and then ends, so a long chain never nests deeper than one
    // link.
    Routine Chain() {
        co_await next_frame();
        start(Chain());
    }
    // Switching the object off ends the routine, but the code runs on to its next co_await.
    // Switching it on again before that does not save the routine.
    Routine SwitchOff() {
        set_active(false);
        note("carried on");
        set_active(true);
        co_await next_frame();
        note("unreached");
    }
};
DESCRIBE(Diarist, diary, partner, marks, offspring, rung, count, careless, note, NoteAfter)

struct Walker : Component {
    void on_step() override { set_x(position().x + 1); }
};
DESCRIBE(Walker)

List<std::string> read_diary() {
    return std::exchange(Diarist::diary, {});
}

struct SceneTest : WorldTest {
    // Runs the first frame and clears the diary, so tests begin after create, enable and start,
    // with a count of 1.
    Ref<Diarist> started_diarist() {
        const Ref<Diarist> diarist = spawn("{name: A, Diarist: {}}")->get<Diarist>();
        run_frames(1);
        read_diary();
        return diarist;
    }
};

TEST_F(SceneTest, CallbacksFollowTheObjectsLife) {
    const auto root = spawn("{name: A, Diarist: {}, children: {B: {active: false, Diarist: {}}}}");
    // B is inactive, so it gets no callbacks at all until it is first switched on.
    EXPECT_THAT(read_diary(), ElementsAre("A create", "A enable"));
    run_frames(1);
    root->child("B")->set_active(true);
    root->set_active(false);
    root->set_active(true);
    EXPECT_THAT(read_diary(),
                ElementsAre("A start", "B create", "B enable", "A disable", "B disable", "A enable", "B enable"));
    root->destroy();
    // A second destroy() must change nothing: each farewell callback appears once below. The
    // object itself stays until the next frame.
    root->destroy();
    EXPECT_TRUE(root);
    run_frames(1);
    EXPECT_FALSE(root);
    // B was switched on after the last frame, so its start is still due and comes before the
    // destruction.
    EXPECT_THAT(read_diary(), ElementsAre("B start", "A disable", "B disable", "A destroy", "B destroy"));
}

TEST_F(SceneTest, ADisabledComponentKeepsItsRoutinesButNotItsFrames) {
    const auto diarist = started_diarist();
    diarist->start(diarist->NoteAfter(0.1f, "routine"));
    diarist->set_enabled(false);
    run_seconds(1);
    EXPECT_THAT(read_diary(), ElementsAre("A disable", "A routine"));
    diarist->set_enabled(true);
    diarist->set_enabled(false);
    diarist->set_enabled(true);
    run_frames(2);
    // One frame from the fixture and the last two make 3. Had switching on twice entered the
    // component twice, each of those frames would count double.
    EXPECT_EQ(diarist->count, 3);
}

TEST_F(SceneTest, AClonePointsAtItsOwnParts) {
    // All targets are written as names inside the template, so each clone must find its own B and
    // C.
    const auto stored = content::parse_template(R"(
Diarist: {partner: B, marks: [B/C], rung: [[B, Diarist.count, 7], [C, set_active, false]]}
children: {B: {Diarist: {}, children: {C: {}}}})");
    const auto first = clone(stored), second = clone(stored);
    const auto diarist = second->get<Diarist>();
    EXPECT_EQ(diarist->partner->object().parent(), second);
    EXPECT_EQ(diarist->marks[0], second->child("B/C"));
    // The event sets a field on one object and calls a method on another, both within the second
    // clone.
    diarist->rung();
    EXPECT_EQ(diarist->partner->count, 7);
    EXPECT_FALSE(second->child("B/C")->active());
    EXPECT_TRUE(first->child("B/C")->active());
}

TEST_F(SceneTest, AnErrorEndsOnlyItsCallbackAndIsReportedOnce) {
    const auto careless = spawn("{name: A, Diarist: {careless: true}}"), careful = spawn("Diarist: {}");
    run_frames(3);
    // The same failure happens in all three frames but is reported once, and the other component
    // keeps its frames.
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("Diarist on A: used an empty reference")));
    EXPECT_EQ(careless->get<Diarist>()->count, 0);
    EXPECT_EQ(careful->get<Diarist>()->count, 3);
}

TEST_F(SceneTest, WaitsLastAtLeastAFrameAndResumeInTheOrderTheyBegan) {
    const auto diarist = started_diarist();
    // At 120 frames a second these waits are 59.88 and 59.4 frames long, so both end in frame 60.
    // The one started first resumes first, although it was due later.
    diarist->start(diarist->NoteAfter(0.499f, "first"));
    diarist->start(diarist->NoteAfter(0.495f, "second"));
    diarist->start(diarist->NoteAfter(0, "at once"));
    diarist->start(diarist->NoteAfter(0.2f, "stopped")).stop();
    // A routine runs up to its first wait as soon as it starts, and even a wait of 0 does not end
    // before the next frame.
    EXPECT_TRUE(read_diary().empty());
    run_frames(59);
    EXPECT_THAT(read_diary(), ElementsAre("A at once"));
    run_frames(1);
    EXPECT_THAT(read_diary(), ElementsAre("A first", "A second"));
}

TEST_F(SceneTest, GameTimeFollowsTheScale) {
    const auto diarist = started_diarist();
    diarist->start(diarist->NoteAfter(1, "due"));
    // At scale 0 the five seconds add no game time. At scale 2 the wait of 1 then takes half a
    // real second, which is 60 frames.
    timing::set_scale(0);
    run_seconds(5);
    timing::set_scale(2);
    run_frames(59);
    EXPECT_TRUE(read_diary().empty());
    run_frames(1);
    EXPECT_THAT(read_diary(), ElementsAre("A due"));
}

TEST_F(SceneTest, ShortWaitsInARowKeepTimeAtAnySpeedButLastAFrameEach) {
    // Game speed, then game seconds that 80 waits of 0.025 s take: each counts from when the one before was due.
    const std::pair<float, float> cases[] = {{1.35f, 2}, {1, 2}, {0.6f, 2}, {10, 80 * 10.0f / 120}};
    for (const auto& [speed, lasting] : cases) {
        const auto diarist = started_diarist();
        timing::set_scale(speed);
        const double began = timing::now();
        diarist->start(diarist->Ticks(80, 0.025f, false));
        int frames = 0;
        // Reading empties the diary, so the loop ends at the first entry; the limit keeps a
        // routine that never finishes from hanging the test.
        for (; read_diary().empty() && frames < 2000; ++frames) run_frames(1);
        EXPECT_NEAR(timing::now() - began, lasting, speed / 120 + 1e-4) << "at speed " << speed;
        // The farewell notes this causes are cleared when the next started_diarist() runs a frame
        // and reads the diary.
        diarist->object().destroy();
    }
    // Real time keeps its own clock, whatever the game's speed.
    const auto diarist = started_diarist();
    timing::set_scale(1.35f);
    diarist->start(diarist->Ticks(80, 0.025f, true));
    // 80 * 0.025 is 2 real seconds, or 240 frames, so one frame earlier nothing may be written.
    run_frames(239);
    EXPECT_TRUE(read_diary().empty());
    run_frames(1);
    EXPECT_THAT(read_diary(), ElementsAre("A ticked"));
}

TEST_F(SceneTest, ARoutineStartedOnASwitchedOffObjectIsAnError) {
    const auto diarist = spawn("{name: Off, active: false, Diarist: {}}")->get<Diarist>();
    // The caller still gets a handle, but one that is not running, and the error is reported
    // rather than thrown.
    EXPECT_FALSE(diarist->start(diarist->NoteAfter(0, "unreached")).running());
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("Diarist on Off: a routine was started while")));
    run_frames(2);
    EXPECT_TRUE(read_diary().empty());
}

TEST_F(SceneTest, AnAwaitedRoutineRunsInPlaceAndAnErrorEndsIt) {
    const auto diarist = started_diarist();
    const RoutineHandle routine = diarist->start(diarist->Nested());
    run_frames(60);
    EXPECT_THAT(read_diary(), ElementsAre("A inner", "A outer"));
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("index 3")));
    EXPECT_FALSE(routine.running());
}

TEST_F(SceneTest, ARoutineEndsForGoodWhenItsObjectGoesOff) {
    const auto diarist = started_diarist();
    diarist->start(diarist->Chain());
    // So many links would show if ended routines piled up or ran inside one another.
    run_frames(100'000);
    diarist->start(diarist->SwitchOff());
    run_frames(3);
    EXPECT_THAT(read_diary(), ElementsAre("A disable", "A carried on", "A enable"));
}

TEST_F(SceneTest, FlatAndMirroredParentsNeverGiveANaN) {
    const auto parent = spawn("{at: [10, 0], angle: 90, scale: [-2, 2, 0], children: {B: {at: [1, 0, 5], angle: 30}}}");
    const auto child = parent->child("B");
    // The offset (1, 0, 5) scales to (-2, 0, 0), and the turn by 90 makes it (0, -2, 0) from the
    // parent.
    EXPECT_NEAR(glm::distance(child->position(), vec3(10, -2, 0)), 0, 1e-4);
    // The mirrored parent turns the child's angle the other way: 90 - 30 = 60.
    EXPECT_NEAR(child->angle(), 60, 1e-4);
    // The parent's z scale of 0 cannot be divided out, so the 9 is lost and z stays 0.
    child->set_position({4, 4, 9});
    child->set_parent(nullptr);
    EXPECT_NEAR(glm::distance(child->position(), vec3(4, 4, 0)), 0, 1e-4);
    EXPECT_EQ(child->local_scale(), vec3(-2, 2, 0));

    parent->set_scale(0);
    child->set_parent(parent.get());
    // With a scale of 0 every local offset falls together on the parent's own position.
    EXPECT_EQ(child->position(), vec3(10, 0, 0));
    child->set_local_angle(-450);
    // Angles wrap into one positive turn: -450 + 720 = 270.
    EXPECT_EQ(child->local_angle(), 270);
}

TEST_F(SceneTest, ReparentingKeepsTheWholeWorldPoseTiltsIncluded) {
    const auto first =
        spawn("{at: [1, 2, 3], rotation: [30, -20, 40], children: {C: {at: [1, 0, 0], rotation: [10, 50, -70]}}}");
    const auto second = spawn("{at: [-4, 0, 1], rotation: [-15, 25, 100], scale: [-2, 2, 2]}");
    const auto flat = spawn("{angle: 30}");
    const auto child = first->child("C");
    // Position alone would miss a wrong turn or a flipped axis, so the ends of all three axes are
    // compared as well.
    const auto world_axes = [&] {
        return std::array{child->to_world({1, 0, 0}) - child->position(),
                          child->to_world({0, 1, 0}) - child->position(),
                          child->to_world({0, 0, 1}) - child->position()};
    };
    const auto axes = world_axes();
    const vec3 place = child->position();
    // The first parent comes last, so that after the whole round the child's local rotation can be
    // compared with the one it was written with.
    const std::pair<Node*, const char*> parents[] = {
        {second.get(), "tilted and mirrored"}, {nullptr, "none"}, {flat.get(), "flat"}, {first.get(), "the first"}};
    for (const auto& [parent, name] : parents) {
        child->set_parent(parent);
        EXPECT_LT(glm::distance(child->position(), place), 1e-4f);
        const auto now = world_axes();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_LT(glm::distance(now[axis], axes[axis]), 1e-4f) << "axis " << axis << " under " << name;
    }
    EXPECT_LT(glm::distance(child->local_rotation(), vec3(10, 50, -70)), 1e-3f);
}

TEST_F(SceneTest, WhatMovesOnStepsIsDrawnMovingEvenly) {
    const auto walker = spawn("Walker: {}"), follower = spawn("{}");
    const auto drawn_x = [](const Ref<Object>& object) {
        world::prepare_drawing(0);
        return object->drawn_pose().position.x;
    };
    run_seconds(1);
    // One second holds 50 steps of 1 each.
    EXPECT_EQ(walker->position().x, 50);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = drawn_x(walker);
        run_frames(1);
        follower->move_with(walker);
        // The position jumps by 1 in some frames and rests in others, but the drawn one moves by
        // 50 / 120, about 0.417, in each.
        EXPECT_NEAR(drawn_x(walker) - before, 50.0f / 120, 1e-4);
        EXPECT_NEAR(drawn_x(follower), drawn_x(walker), 1e-4);
    }
    walker->set_x(-5);
    // Setting the position directly must show at once, without a glide from the old place.
    EXPECT_EQ(drawn_x(walker), -5);
}

} // namespace
