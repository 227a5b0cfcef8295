/*
 * Tests the Animator on a small figure: a CueLog that notes the words sent by clip events, an Arm
 * with a sprite and a bare Hat. A test writes its clips as text, lets the world run for some
 * frames or seconds, then reads the Arm, the log or the Animator's state. The numbers rest on
 * frames of 1/120 s, so at speed 120 one frame is a whole second of clip time.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "support/world_test.h"

#include <filesystem>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct CueLog : Component {
    List<std::string> heard;

    void Hear(std::string word) { heard.push_back(word); }
};
// Makes Hear known by name, so that clip events can call it as CueLog.Hear.
DESCRIBE(CueLog, Hear)

struct AnimatorTest : WorldTest {
    // Only parses the template. Faults in the clips show up here, before anything is cloned.
    static Template<Object> figure(const std::string& clips) {
        return content::parse_template(
            "{CueLog: {}, children: {Arm: {Sprite: {}}, Hat: {}}, Animator: {clips: " + clips + "}}");
    }
    void make(const std::string& clips) {
        animator = clone(figure(clips))->get<Animator>();
        arm = animator->child("Arm")->get<Sprite>();
    }
    const List<std::string>& heard() const { return animator->get<CueLog>()->heard; }

    Ref<Animator> animator;
    Ref<Sprite> arm;
};

TEST_F(AnimatorTest, KeysItsOwnCloneAndLeavesOtherChannelsToTweens) {
    make(R"({Wave: {ease: Linear, keys: {
        Arm: {x: {0: 0, 1: 4}, alpha: {0: 1, 1 InQuad: 0}, Sprite.order: {0: 1, 0.4: 7}, Sprite.size: [2, 3]},
        Hat: {active: {0: true, 0.25: false}}}}})");
    // The clip has no keys for y or for red, so the tween and the colour set by hand must both
    // survive it.
    tween::move_local_y(arm, 10, 0.25f);
    arm->color.r = 0.5f;
    run_seconds(0.5f);
    EXPECT_NEAR(arm->local_position().x, 2, 0.001);
    EXPECT_EQ(arm->local_position().y, 10);
    // InQuad at half time is 0.5 squared, or 0.25, so alpha has gone from 1 to 0.75.
    EXPECT_NEAR(arm->color.a, 0.75, 0.001);
    EXPECT_EQ(arm->color.r, 0.5f);
    EXPECT_EQ(arm->order, 7);
    EXPECT_EQ(arm->size, vec2(2, 3));
    EXPECT_FALSE(animator->child("Hat")->active());

    // The clip still has a channel for the Hat; losing that object must not stop the Arm from
    // reaching its last key.
    animator->child("Hat")->destroy();
    run_seconds(2);
    EXPECT_EQ(arm->local_position().x, 4);
}

TEST_F(AnimatorTest, CrossFadesTheShortWayAndRestartsThePlayingState) {
    make(R"({Rest: {keys: {Arm: {x: 0, angle: 350, y: 1}}},
             Reach: {like: Rest, length: 3, keys: {Arm: {x: 8, angle: 10}}, events: [[0, CueLog.Hear, begun]]}})");
    run_frames(1);
    arm->set_local_y(5);
    animator->cross_fade("Reach", 1);
    run_seconds(0.5f);
    EXPECT_NEAR(arm->local_position().x, 4, 0.01);
    // The fade starts from where the Arm is, not from Rest's key: halfway from 5 to the y of 1
    // that Reach takes over from Rest is 3.
    EXPECT_NEAR(arm->local_position().y, 3, 0.01);
    // From 350 to 10 degrees the short way passes through 0; the long way would be at 180 here.
    EXPECT_NEAR(angle_between(0, arm->local_angle()), 0, 0.1);

    // Reach is already playing, so this must start it again: its time drops to one frame, about
    // 0.008 s, and the event at 0 is heard a second time.
    animator->cross_fade("Reach", 0.1f);
    run_frames(1);
    EXPECT_LT(animator->time(), 0.01f);
    EXPECT_THAT(heard(), ElementsAre("begun", "begun"));
    EXPECT_THROW(animator->play("Dance"), GameError);
}

TEST_F(AnimatorTest, FiresEachEventOnceAPassHoweverLongTheFrame) {
    make(R"({Beat: {loop: true, events: [[0, CueLog.Hear, a], [1, CueLog.Hear, c], [0.5, CueLog.Hear, b]]},
             Once: {events: [[1, CueLog.Hear, end]]}})");
    // One frame now covers 2.25 s of a clip that is 1 s long, as its last event sets the length.
    // That makes two full passes and a quarter of a third, which reaches a but not b at 0.5. The
    // events are listed out of order and must be heard in order of time.
    animator->speed = 120 * 2.25f;
    run_frames(1);
    EXPECT_THAT(heard(), ElementsAre("a", "b", "c", "a", "b", "c", "a"));

    animator->get<CueLog>()->heard.clear();
    animator->speed = 1;
    animator->play("Once");
    // At speed 1 the event at 1 s falls on frame 120, so 119 frames must stay silent.
    run_frames(119);
    EXPECT_TRUE(heard().empty());
    run_frames(1);
    EXPECT_THAT(heard(), ElementsAre("end"));
    run_seconds(3);
    EXPECT_THAT(heard(), ElementsAre("end"));
}

/// Notes the frames at which its waits for a clip's end are over.
struct ClipWaiter : Component {
    List<std::int64_t> ended_at;

    Routine WaitFor(Ref<Animator> animator) {
        co_await animator->end_of_clip();
        ended_at.push_back(timing::frame_count());
    }
    // Both begin in a frame's routines, as a scene's do.
    Routine PlayAndWait(Ref<Animator> animator, std::string state) {
        co_await next_frame();
        animator->play(state);
        co_await animator->end_of_clip();
        ended_at.push_back(timing::frame_count());
    }
    Routine Sleep(float seconds) {
        co_await next_frame();
        // Qualified because the parameter `seconds` hides the function of that name.
        co_await engine::seconds(seconds);
        ended_at.push_back(timing::frame_count());
    }
};
DESCRIBE(ClipWaiter)

TEST_F(AnimatorTest, AWaitForAClipsEndEndsAtItsLengthAPassOrAnotherClip) {
    make("{Idle: {loop: true, length: 0.5}, Swing: {length: 1.5}, Bow: {length: 2}}");
    ClipWaiter& waiter = animator->add<ClipWaiter>();
    EXPECT_EQ(animator->length("Swing"), 1.5f);
    EXPECT_THROW(animator->length("Dance"), GameError);

    animator->speed = 2;
    // Swing's 1.5 s at speed 2 take 0.75 s, the same as the sleep beside it, so both must end in
    // the same frame, about the 90th of the 100 run.
    waiter.start(waiter.PlayAndWait(animator, "Swing"));
    waiter.start(waiter.Sleep(0.75f));
    run_frames(100);
    ASSERT_EQ(waiter.ended_at.size(), 2u);
    EXPECT_EQ(waiter.ended_at[0], waiter.ended_at[1]) << "the length at its speed, as a timed wait would end";
    // Drops one of the two equal entries; the next waits bring the count to 2 and then 3.
    waiter.ended_at.erase(waiter.ended_at.begin());

    animator->play("Idle");
    waiter.start(waiter.WaitFor(animator));
    // A pass of Idle takes 0.25 s at speed 2, or 30 frames, so 40 see one end.
    run_frames(40);
    EXPECT_EQ(waiter.ended_at.size(), 2u) << "a looping clip ends a pass";

    animator->play("Bow");
    waiter.start(waiter.WaitFor(animator));
    // Bow would need 120 frames to finish. After only 10, the change to Idle is what must end the
    // wait.
    run_frames(10);
    animator->play("Idle");
    run_frames(1);
    EXPECT_EQ(waiter.ended_at.size(), 3u);
}

TEST_F(AnimatorTest, AClipThatIsLeftFallsSilent) {
    make(R"({Bite: {events: [[0.1, Animator.cross_fade, Chew, 1], [0.2, CueLog.Hear, late]]},
             Chew: {length: 0.5, next: Sleep},
             Sleep: {events: [[0.1, ., set_active, false], [0.2, CueLog.Hear, asleep]]}})");
    // The first frame spans a second of Bite, past both its events. The one at 0.1 leaves for
    // Chew, so the one at 0.2 must not be heard. Sleep is cut short in the same way when its first
    // event switches the figure off.
    animator->speed = 120;
    run_frames(1);
    EXPECT_EQ(animator->state(), "Chew");
    run_frames(5);
    EXPECT_FALSE(animator->active());
    EXPECT_TRUE(heard().empty());
}

TEST_F(AnimatorTest, DisablingFreezesItAndSwitchingOffStartsOver) {
    make("{Idle: {}, Walk: {ease: Linear, keys: {Arm: {x: {0: 0, 2: 2}}}}}");
    animator->play("Walk");
    run_seconds(0.5f);
    animator->set_enabled(false);
    run_seconds(1);
    animator->set_enabled(true);
    run_seconds(0.5f);
    // Only the two enabled halves count, which gives 1 s and an x of 1; had the disabled second
    // counted too, x would be 2.
    EXPECT_NEAR(arm->local_position().x, 1, 0.001);

    animator->set_active(false);
    animator->set_active(true);
    EXPECT_EQ(animator->state(), "Idle");
}

TEST_F(AnimatorTest, ReadsClipsFromAFile) {
    // The content folders are shared by the whole program, so the usual list is kept and put back
    // at the end. EXPECT lets a wrong angle still get that far, where ASSERT would return first.
    const std::vector<std::string> usual = content::folders();
    const std::filesystem::path own = std::filesystem::canonical(content::default_folder());
    content::set_folders({own.parent_path() / "tests/content", own});
    make("nod");
    run_seconds(0.5f);
    EXPECT_NEAR(arm->local_angle(), 30, 0.01);
    world::reset();
    content::set_folders(usual);
}

TEST_F(AnimatorTest, FaultyClipsFailWhenLoaded) {
    // Each pair is a clip source and a part of the message it must cause. The Hat has no sprite,
    // for example, so an alpha key on it finds no colour to change.
    const std::pair<const char*, const char*> faults[] = {
        {"no_such_file", "no animation"},
        {"{A: {keys: {Leg: {x: 0}}}}", "no object 'Leg'"},
        {"{A: {keys: {Hat: {alpha: 0}}}}", "field 'color'"},
        {"{A: {keys: {Arm: {x: {1: 0, 0.5: 1}}}}}", "order of time"},
        {"{A: {events: [[0, CueLog.Shout]]}}", "Shout"},
        {"{A: {length: 1, events: [[2, CueLog.Hear, x]]}}", "before its last event"},
        {"{A: {next: B}}", "no clip 'B'"},
        {"{A: {loops: true}}", "loops"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { figure(fault.first); }, testing::ThrowsMessage<ContentError>(HasSubstr(fault.second)));
}

} // namespace
