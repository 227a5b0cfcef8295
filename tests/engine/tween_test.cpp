/*
 * Checks how tweens behave over time by starting them on spawned objects, stepping the game by
 * seconds or frames and reading back positions, colours and text. The functions of tween:: return
 * a handle whose chained calls set curve, delay, loops and clock; the placed Tweener component is
 * set up in text and changed through its fields. A tween takes its start at its first update, so
 * values set between the call and the first step count. The game steps at 120 frames a second
 * here, which the frame counts below rest on.
 */
#include "engine/render/sprite.h"
#include "engine/tween/tweener.h"
#include "engine/ui/text/font.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace {

struct TweenTest : WorldTest {
    const Ref<Object> box = spawn("{}");
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Walks the curves by their integer values, so InOutBounce has to stay the last one: a curve
    // added after it would go untested. The 0.05 allowed for each thousandth of the way lets steep
    // curves pass but not a break.
    for (int index = 0; index <= int(Ease::InOutBounce); ++index)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(eased(Ease(index), float(step) / 1000), eased(Ease(index), float(step + 1) / 1000), 0.05f)
                << "curve " << index << " at " << step;
    EXPECT_FLOAT_EQ(eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_LT(eased(Ease::InBack, 0.3f), 0);
}

TEST_F(TweenTest, TakesItsStartAtTheFirstUpdateAndWritesOnlyItsAxis) {
    tween::move_x(box, 20, 1).ease(Ease::Linear);
    // Set after the call but before the first update, so the tween runs from 10 and stands at 15
    // halfway to 20. Starting from the 0 of the call, it would stand at 10.
    box->set_position({10, 3});
    run_seconds(0.5f);
    box->set_y(7);
    EXPECT_NEAR(box->position().x, 15, 1e-3);
    box->set_active(false);
    run_seconds(0.5f);
    EXPECT_EQ(box->position(), vec3(20, 7, 0));

    tween::scale(box, 3, 0);
    EXPECT_EQ(box->local_scale(), vec3(3));
}

TEST_F(TweenTest, TheNewestWinsAndADestroyedTargetEndsItSilently) {
    bool completed = false;
    tween::move_x(box, 100, 2).on_complete([&] { completed = true; });
    // Replaces the first tween, as both move x. The 3 s run in all go past the 2 s the first would
    // have needed, so its on_complete had its chance to be called.
    tween::move_x(box, -5, 1);
    run_seconds(1);
    EXPECT_EQ(box->position().x, -5);
    box->destroy();
    run_seconds(2);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, LoopsAreCountedInPasses) {
    // At 1.75 s the delay of 0.5 s and one pass are over and the second is a quarter done: 4 *
    // 0.25 = 1 for Restart, 4 - 1 = 3 on the way back, 4 + 1 = 5 for Incremental. After four
    // passes BackAndForth is at its start again and Incremental has added 4 * 4 = 16.
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 1, 4}, {Loop::BackAndForth, 3, 0}, {Loop::Incremental, 5, 16}};
    for (const auto& [style, in_second_pass, at_end] : cases) {
        int passes = 0;
        box->set_x(0);
        const Tween slide = tween::move_x(box, 4, 1).ease(Ease::Linear).delay(0.5f).loops(4, style);
        slide.on_pass([&] { ++passes; });
        run_seconds(1.75f);
        EXPECT_NEAR(box->position().x, in_second_pass, 1e-3);
        run_seconds(2.75f);
        EXPECT_EQ(box->position().x, at_end);
        EXPECT_EQ(passes, 4);
        EXPECT_FALSE(slide.alive());
    }
}

TEST_F(TweenTest, TheThreeKindsOfTurn) {
    const auto halfway = [&](Tween (*turn)(Target, float, float), float degrees) {
        box->set_angle(350);
        turn(box, degrees, 1).ease(Ease::Linear);
        run_seconds(0.5f);
        tween::kill(box);
        return box->angle();
    };
    // rotate takes the short way, 40 degrees forward, so halfway is 370, read as 10. turn_by adds
    // everything it is given: 350 + 200 = 550, read as 190. turn_to runs straight through the
    // numbers, 320 degrees back, and meets 190 from the other side.
    EXPECT_NEAR(halfway(tween::rotate, 30), 10, 0.01);
    EXPECT_NEAR(halfway(tween::turn_by, 400), 190, 0.01);
    EXPECT_NEAR(halfway(tween::turn_to, 30), 190, 0.01);
}

TEST_F(TweenTest, OnlyRealTimeOnesRunWhileTheGameStandsStill) {
    timing::set_scale(0);
    tween::move_x(box, 1, 0.5f);
    tween::move_z(box, 1, 0.5f).on_physics_step();
    // speed applies to real time too: 1 s at 0.5 is half of the length, so y is at 0.5. The other
    // two stay at 0, one on game time and one on physics steps.
    const Tween rise = tween::move_y(box, 1, 1).ease(Ease::Linear).real_time().speed(0.5f);
    run_seconds(1);
    EXPECT_NEAR(glm::distance(box->position(), vec3(0, 0.5f, 0)), 0, 1e-3);
    rise.rewind();
    run_seconds(1);
    EXPECT_EQ(box->position(), vec3(0));
}

TEST_F(TweenTest, OverlappingShakesEndWhereTheFirstBegan) {
    box->set_position({3, 4});
    tween::shake_position(box, {.strength = {2, 2, 0}, .vibrato = 3}, 0.1f);
    // The first shake lasts 12 frames, so the second starts while the box is displaced. It has to
    // take over the first one's rest position; resting at the current one would leave the box off
    // (3, 4).
    run_frames(5);
    EXPECT_GT(glm::distance(box->position(), vec3(3, 4, 0)), 0.5f);
    tween::shake_position(box, {.strength = {2, 2, 0}}, 1);
    run_seconds(1.1f);
    EXPECT_EQ(box->position(), vec3(3, 4, 0));
}

TEST_F(TweenTest, ASnappingShakeStandsOnWholeUnitsAndEndsWhereItBegan) {
    box->set_position({3.5f, 4.25f, 0.75f});
    tween::shake_position(box, {.strength = {3, 0, 2}, .vibrato = 20, .snap = true}, 0.5f);
    bool moved = false;
    for (int frame = 0; frame < 59; ++frame) {
        run_frames(1);
        const vec3 at = box->position();
        EXPECT_EQ(at.x, std::round(at.x)) << frame;
        EXPECT_EQ(at.z, std::round(at.z)) << frame;
        EXPECT_EQ(at.y, 4.25f) << "an axis that doesn't shake isn't snapped";
        // Rounding 3.5 alone can give 3 or 4, so only another whole number proves that the shake
        // moved the box.
        moved |= at.x != 4 && at.x != 3;
    }
    EXPECT_TRUE(moved);
    run_frames(2);
    EXPECT_EQ(box->position(), vec3(3.5f, 4.25f, 0.75f));
}

TEST_F(TweenTest, OneAxisLocalTweensWriteNothingElse) {
    const auto inner = spawn("{at: [5, 5, 5], angle: 90, children: {C: {at: [1, 2, 3]}}}")->child("C");
    tween::move_local_z(inner, -7, 0.5f);
    inner->set_local_x(4);
    run_seconds(0.5f);
    EXPECT_EQ(inner->local_position(), vec3(4, 2, -7));
}

/// Notes the frames at which its waits end.
struct TweenWaiter : Component {
    List<int> ended_at;

    // Takes the handle by value because the coroutine runs on after the call that made it; a
    // reference to a temporary would dangle after the co_await.
    Routine WaitFor(Tween tween) {
        co_await tween;
        ended_at.push_back(int(timing::frame_count()));
    }
};
DESCRIBE(TweenWaiter)

TEST_F(TweenTest, AnAwaitedTweenEndsTheWaitOnItsLastFrameOrWhenKilledOrItsTargetGoes) {
    TweenWaiter& waiter = box->add<TweenWaiter>();
    const auto first = int(timing::frame_count());
    const auto other = spawn("{}");
    // 0.25 s of delay and 0.5 s of movement are 90 frames, hence first + 90. The fade of length 0
    // is started last but noted first, at first + 1.
    waiter.start(waiter.WaitFor(tween::move_x(box, 5, 0.5f).delay(0.25f)));
    const Tween endless = tween::move_y(box, 5, 0.1f).loops(Tween::forever);
    waiter.start(waiter.WaitFor(endless));
    waiter.start(waiter.WaitFor(tween::move_y(other, 1, 10)));
    waiter.start(waiter.WaitFor(tween::fade(spawn("Sprite: {}")->get<Sprite>(), 0, 0)));
    run_frames(90);
    EXPECT_THAT(waiter.ended_at, testing::ElementsAre(first + 1, first + 90)) << "one of no length ends at its update";
    EXPECT_EQ(box->position().x, 5) << "it ends in the frame of the tween's last step";
    // Neither of the two waits left would end by itself in this time: one tween loops forever, the
    // other needs 10 s. A kill and a lost target both have to resume the routine.
    endless.kill();
    other->destroy();
    run_frames(2);
    EXPECT_EQ(waiter.ended_at.size(), 4u);
}

TEST_F(TweenTest, KillingATransformsTweensLeavesItsFades) {
    const auto sprite = spawn("Sprite: {}")->get<Sprite>();
    tween::move_x(sprite, 10, 1);
    tween::fade(sprite, 0, 1).ease(Ease::Linear);
    run_seconds(0.5f);
    tween::kill_transform(sprite);
    const float x = sprite->position().x;
    run_seconds(0.6f);
    EXPECT_EQ(sprite->position().x, x);
    EXPECT_EQ(sprite->color.a, 0);

    tween::move_x(sprite, 0, 1);
    tween::fade(sprite, 1, 1);
    run_seconds(0.5f);
    tween::kill(sprite);
    const float alpha = sprite->color.a;
    run_seconds(0.6f);
    EXPECT_EQ(sprite->color.a, alpha) << "a kill of everything takes the fades too";
}

TEST_F(TweenTest, TitleCardsScrambleLettersAndStoryLinesAnyPrintableCharacter) {
    const std::string line(400, '.');
    std::string card, story;
    tween::type_into(box, card, line, 1);
    tween::type_into(box, story, line, 1, tween::Scramble::Printable);
    run_frames(1);
    // The unsettled part is wrapped in its tint; the scramble is what stands inside.
    for (std::string* text : {&card, &story}) {
        for (const std::string_view tag : {tween::scramble_tint_open, tween::scramble_tint_close})
            for (auto at = text->find(tag); at != std::string::npos; at = text->find(tag)) text->erase(at, tag.size());
    }
    EXPECT_THAT(card, testing::MatchesRegex("[A-Za-z0-9.]+"));
    EXPECT_THAT(story, testing::MatchesRegex("[!-~]+"));
    EXPECT_TRUE(std::ranges::any_of(story, [](char c) { return !std::isalnum(c) && c != '.'; }));
    EXPECT_EQ(std::ranges::count(story, '<') + std::ranges::count(story, '>'), 0) << "no stray tag can form";
    for (const char character : story) EXPECT_TRUE(font::has_glyph(character)) << character;
}

TEST_F(TweenTest, TypingKeepsTagsAndCharactersWhole) {
    std::string plain, scrambled;
    // Only the four letters count, so half is two. Half of the whole string's 23 bytes would fall
    // inside the ö, which takes two bytes in UTF-8, and would drop the closing tag.
    tween::type_into(box, plain, "<size=9>äöüß</size>", 1, false).ease(Ease::Linear);
    tween::type_into(box, scrambled, "<size=9>äöüß</size>", 1).ease(Ease::Linear);
    run_seconds(0.5f);
    EXPECT_EQ(plain, "<size=9>äö</size>");
    // The part still scrambled is tinted, so that it reads as an effect.
    EXPECT_THAT(scrambled, testing::MatchesRegex("<size=9>äö<color=#7FF3FF8C>[A-Za-z0-9]{2}</color></size>"));
    run_seconds(0.5f);
    EXPECT_EQ(scrambled, "<size=9>äöüß</size>");
}

TEST_F(TweenTest, APlacedTweenReplaysFromWhereItBegan) {
    const auto lift = spawn("{at: [0, 1], Tweener: {by: [0, 2], replay: true, on_complete: [[., set_active, false]]}}");
    // on_complete switches the object off, and switching it on replays the tween. Both rounds go
    // from 1 to 3; a replay from where it stood would end the second at 5.
    for (int round = 0; round < 2; ++round) {
        run_seconds(1.1f);
        EXPECT_EQ(lift->position().y, 3);
        EXPECT_FALSE(lift->active());
        lift->set_active(true);
    }
}

TEST_F(TweenTest, APlacedTweensTimeScaleAndClockChangeLiveAndKeepItsProgress) {
    const auto lift = spawn("{Tweener: {by: [0, 10], duration: 2, ease: Linear}}");
    Tweener& tweener = *lift->get<Tweener>();
    run_seconds(0.5f);
    EXPECT_NEAR(lift->position().y, 2.5f, 0.01);
    // The first 0.5 s made 2.5 of the 10 units. At double rate the next 0.5 s count as 1 s of the
    // 2 s length and add 5, giving 7.5.
    tweener.time_scale = 2;
    run_seconds(0.5f);
    EXPECT_NEAR(lift->position().y, 7.5f, 0.1);
    EXPECT_EQ(tweener.time_scale, 2);

    tweener.time_scale = 0.25f;
    tweener.set_physics_step(true);
    const float before = lift->position().y;
    run_frames(1);
    EXPECT_NEAR(lift->position().y, before, 0.05) << "no jump at the switch";
    // On physics steps it moves 50 times a second, not 120.
    int moves = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float last = lift->position().y;
        run_frames(1);
        moves += lift->position().y != last;
    }
    EXPECT_NEAR(moves, 50, 1);
    // One second at a quarter rate is 0.25 s of the 2 s length, an eighth of the way, or 1.25
    // units.
    EXPECT_NEAR(lift->position().y, before + 1.25f, 0.05);
    EXPECT_TRUE(tweener.playing());
    run_seconds(3);
    EXPECT_EQ(lift->position().y, 10);
    EXPECT_FALSE(tweener.playing());
}

} // namespace
