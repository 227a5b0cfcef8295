#include "engine/tween/tweener.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace {

struct TweenTest : WorldTest {
    const Ref<Object> box = spawn("{}");
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= int(Ease::InOutBounce); ++index)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(eased(Ease(index), float(step) / 1000), eased(Ease(index), float(step + 1) / 1000), 0.05f)
                << "curve " << index << " at " << step;
    EXPECT_FLOAT_EQ(eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_LT(eased(Ease::InBack, 0.3f), 0);
}

TEST_F(TweenTest, TakesItsStartAtTheFirstUpdateAndWritesOnlyItsAxis) {
    tween::move_x(box, 20, 1).ease(Ease::Linear);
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
    tween::move_x(box, -5, 1);
    run_seconds(1);
    EXPECT_EQ(box->position().x, -5);
    box->destroy();
    run_seconds(2);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, LoopsAreCountedInPasses) {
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
    EXPECT_NEAR(halfway(tween::rotate, 30), 10, 0.01);
    EXPECT_NEAR(halfway(tween::turn_by, 400), 190, 0.01);
    EXPECT_NEAR(halfway(tween::turn_to, 30), 190, 0.01);
}

TEST_F(TweenTest, OnlyRealTimeOnesRunWhileTheGameStandsStill) {
    timing::set_scale(0);
    tween::move_x(box, 1, 0.5f);
    tween::move_z(box, 1, 0.5f).on_physics_step();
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
    run_frames(5);
    EXPECT_GT(glm::distance(box->position(), vec3(3, 4, 0)), 0.5f);
    tween::shake_position(box, {.strength = {2, 2, 0}}, 1);
    run_seconds(1.1f);
    EXPECT_EQ(box->position(), vec3(3, 4, 0));
}

TEST_F(TweenTest, TypingKeepsTagsAndCharactersWhole) {
    std::string plain, scrambled;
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
    for (int round = 0; round < 2; ++round) {
        run_seconds(1.1f);
        EXPECT_EQ(lift->position().y, 3);
        EXPECT_FALSE(lift->active());
        lift->set_active(true);
    }
}

} // namespace
