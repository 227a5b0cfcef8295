/*
 * Feeds raw key, mouse, pad, touch and on-screen input and checks the named actions and axes that
 * come out. What is fed takes effect at begin_frame(), so each check follows one, and a press and
 * release fed together are spread over two frames. The input state is shared by the whole process,
 * hence the reset before and after each test. The last test goes through SDL events from a virtual
 * pad instead of the feed.
 */
#include "engine/input/feed.h"
#include "engine/input/input.h"
#include "engine/input/on_screen.h"
#include "engine/input/system_devices.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace engine::input;

class Input : public testing::Test {
protected:
    void SetUp() override {
        reset();
        // Skills ignore their keys while their stick is hidden, so the one most tests use is shown
        // from the start.
        on_screen::set_shown("Skill0", true);
    }
    void TearDown() override { reset(); }

    static glm::vec2 aim() { return {axis("Skill0X"), axis("Skill0Y")}; }
};

TEST_F(Input, ATapBetweenTwoFramesIsSeenAsPressThenRelease) {
    feed::key(Key::R, true);
    feed::key(Key::R, false);
    // The release waits for the next frame; otherwise a quick tap would leave no trace.
    begin_frame();
    EXPECT_TRUE(pressed("Change") && any_key());
    begin_frame();
    EXPECT_TRUE(released("Change"));
    EXPECT_FALSE(any_key());
    begin_frame();
    EXPECT_FALSE(released("Change"));
}

TEST_F(Input, KeysPadAndScreenFeedTheSameAxis) {
    feed::key(Key::A, true);
    begin_frame();
    EXPECT_EQ(axis("Move"), -1);
    feed::key(Key::D, true);
    feed::pad(Pad::LeftX, 0.1f);
    begin_frame();
    EXPECT_EQ(axis("Move"), 0) << "opposite keys cancel, and a resting stick is in its dead zone";
    // A and D are still held and cancel to 0, so the stick's value comes through unchanged.
    feed::pad(Pad::LeftX, 0.75f);
    begin_frame();
    EXPECT_EQ(axis("Move"), 0.75f);
    EXPECT_EQ(last_device(), Device::Pad);
    EXPECT_FALSE(any_key());
    on_screen::set_axis("Move", 1);
    begin_frame();
    // The stick still gives 0.75, yet the sum does not go beyond 1.
    EXPECT_EQ(axis("Move"), 1);
    // A misspelt name throws instead of quietly reading 0.
    EXPECT_ANY_THROW(axis("Mvoe"));
}

TEST_F(Input, ASkillAimsWithWhatWasUsedLastAndReadsZeroOnRelease) {
    set_aim_origin({100, 100});
    feed::mouse({100, 180});
    feed::key(Key::Q, true);
    begin_frame();
    EXPECT_TRUE(pressed("Skill0"));
    // The mouse is 80 from the origin, straight along y, and gives a direction of length 1.
    EXPECT_EQ(aim(), glm::vec2(0, 1));
    feed::key(Key::Left, true);
    feed::key(Key::Left, false);
    // One frame for the press of the arrow and one for its release; the aim stays left afterwards.
    begin_frame();
    begin_frame();
    EXPECT_EQ(aim(), glm::vec2(-1, 0));
    feed::key(Key::Q, false);
    begin_frame();
    EXPECT_TRUE(released("Skill0"));
    EXPECT_EQ(aim(), glm::vec2(0, 0));

    feed::pad(Pad::RightTrigger, 1);
    feed::pad(Pad::RightY, -0.5f);
    begin_frame();
    // Unlike the mouse, a half-tilted stick keeps its length.
    EXPECT_EQ(aim(), glm::vec2(0, -0.5f));
}

TEST_F(Input, TheRightButtonDropsTheAimBeforeTheRelease) {
    feed::key(Key::Q, true);
    begin_frame();
    feed::key(Key::Mouse1, true);
    begin_frame();
    // The skill stays held for one frame with no aim, so whatever reads it sees the zero before
    // the release arrives.
    EXPECT_TRUE(held("Skill0"));
    EXPECT_EQ(aim(), glm::vec2(0, 0));
    begin_frame();
    EXPECT_TRUE(released("Skill0"));
    begin_frame();
    EXPECT_FALSE(held("Skill0")) << "the key must be pressed anew";
    feed::key(Key::Q, false);
    feed::key(Key::Q, true);
    // The release and the new press need a frame each.
    begin_frame();
    begin_frame();
    EXPECT_TRUE(pressed("Skill0"));
}

TEST_F(Input, ASkillNeedsItsStickShownAndAPressThatNoWidgetTook) {
    feed::key(Key::W, true);
    begin_frame();
    EXPECT_FALSE(held("Skill1"));
    on_screen::set_shown("Skill1", true);
    begin_frame();
    // W has been down all along: showing the stick is what makes it count as a press.
    EXPECT_TRUE(pressed("Skill1"));
    on_screen::set_shown("Skill1", false);
    begin_frame();
    EXPECT_TRUE(released("Skill1"));

    feed::key(Key::Mouse0, true);
    begin_frame();
    EXPECT_TRUE(held("Skill0"));
    on_screen::claim(Pointer::mouse);
    begin_frame();
    EXPECT_FALSE(held("Skill0"));
    feed::key(Key::Mouse0, false);
    feed::key(Key::Mouse0, true);
    begin_frame();
    begin_frame();
    EXPECT_TRUE(held("Skill0")) << "a claim ends with its press";
}

TEST_F(Input, LosingFocusReleasesKeysPadAndEveryFinger) {
    feed::key(Key::D, true);
    feed::pad(Pad::South, 1);
    feed::touch(0, {10, 10}, feed::Touch::Down);
    feed::touch(1, {50, 50}, feed::Touch::Down);
    feed::focus_lost();
    begin_frame();
    // The mouse is always one pointer; the two fingers make three, and only the mouse remains at
    // the end.
    ASSERT_EQ(pointers().size(), 3u);
    // Presses fed just before the focus went are still seen for one frame, with their releases in
    // the next.
    EXPECT_TRUE(held("Move") && held("Jump") && pointers()[2].pressed);
    begin_frame();
    EXPECT_TRUE(released("Move") && released("Jump") && pointers()[1].released && pointers()[2].released);
    begin_frame();
    EXPECT_EQ(pointers().size(), 1u);
}

TEST_F(Input, APadWorksFromBeingPluggedInUntilPulledOut) {
    // There is no focused window here, and without this hint SDL drops joystick events in the
    // background.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SystemDevices devices(nullptr);
    const auto frame = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) devices.handle(event);
        begin_frame();
    };
    const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(pad, 0) << SDL_GetError();
    frame();
    // SDL finds only sticks that are already open by this id, so the frame before must have let
    // `devices` open the pad.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(pad));
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    frame();
    EXPECT_TRUE(pressed("Change"));
    // Pulled out with the button still down, which must not leave the action held.
    SDL_JoystickDetachVirtual(pad);
    frame();
    EXPECT_TRUE(released("Change"));
}

} // namespace
