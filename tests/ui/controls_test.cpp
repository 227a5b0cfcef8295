/*
 * Works widgets through fed touches, keys, mouse and pad input, and checks what they make of it. A
 * test builds its widgets from YAML, feeds input in view coordinates and lets frames run. Handlers
 * then append to `log`, so that one string shows both which events came and in what order. The
 * view is 1920 by 1080 units with its origin in the middle, so x = 960 is the right edge.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/touch_controls.h"
#include "ui/ui_test.h"

namespace {

class Controls : public UiTest {
protected:
    /// From now on, `log` gets the name of every button that is clicked.
    void log_clicks() {
        // Buttons made later are not logged, so call this after the widgets have been put into the
        // world.
        for (const Ref<Button>& button : find_all<Button>())
            button->on_click.listen(*button, [this, button] { log += button->name() + " "; });
    }
    std::string log;
};

TEST_F(Controls, AClickNeedsPressAndReleaseOnAnUnlockedUncoveredButton) {
    show(R"(
  Under: {from: ui/button, at: [0, 0]}
  Over: {from: ui/button, at: [300, 0]}
  Cover: {from: ui/cover, Image: {color: [140f2a, 0]}})");
    log_clicks();
    // Both buttons have the same size, so x = 150, halfway between their centres, lies in both,
    // and the later one gets the tap. The cover lies over them but has alpha 0, so it lets taps
    // through.
    tap({0, 0});
    tap({150, 0});
    EXPECT_EQ(log, "Under Over ");

    // None of these may click: a release outside the button, a press cut short by the loss of the
    // window's focus, a tap on a locked button, a tap through a cover that can be seen, and Enter
    // while covered.
    touch({0, 0}, Touch::Down);
    touch({0, 300}, Touch::Up);
    touch({0, 0}, Touch::Down);
    input::feed::focus_lost();
    run_frames(2);
    // A locked button still takes the tap: Under lies beneath Over at this point, and isn't
    // clicked either.
    part<Button>("Over")->interactable = false;
    tap({150, 0});
    part<Image>("Cover")->color.a = 0.5f;
    tap({0, 0});
    press(Key::Enter);
    EXPECT_EQ(log, "Under Over ");
}

TEST_F(Controls, AWorldCanvasIsHitThroughAMovedAndRolledCamera) {
    spawn("{from: ui/world_canvas, at: [100, 0], children: {Play: {from: ui/button, at: [400, 200]}}}");
    run_frames(2);
    log_clicks();
    // The button is out of the camera's view here, so there is no point at which to press it.
    EXPECT_THROW(inspection::press_point("Play"), GameError);
    camera->set_position({105, 0, -50});
    camera->set_angle(20);
    // The button's place on its canvas is not its place in the view, so this tap misses. The next
    // one goes through the camera's projection and hits.
    tap({400, 200});
    EXPECT_EQ(log, "");
    tap(pixel_to_view(camera->get<Camera>()->world_to_screen(find_object("Play")->position())));
    EXPECT_EQ(log, "Play ");
}

TEST_F(Controls, TheFocusKeepsToItsRowAndSkipsWhatCannotBeUsed) {
    show(R"(
  A: {from: ui/icon_button, at: [-600, 0]}
  Locked: {from: ui/icon_button, at: [-400, 0], Button: {interactable: false}}
  Hidden: {from: ui/icon_button, at: [-250, 0], active: false}
  B: {from: ui/icon_button, at: [0, 0]}
  Above: {from: ui/icon_button, at: [-350, 300]}
  Away: {from: ui/icon_button, at: [1500, 0]}
  Pause: {from: ui/icon_button, at: [300, 0], Button: {focusable: false}})");
    EXPECT_EQ(focused(), "A");
    // The second Right stays on B, since Pause can't be focused and Away lies beyond the edge at
    // 960. Down from Above, at x = -350, passes over the nearer Locked and Hidden and picks A, 250
    // to the side, rather than B, 350 to the side.
    for (const auto& [key, name] :
         {std::pair{Key::Right, "B"}, {Key::Right, "B"}, {Key::Up, "Above"}, {Key::Down, "A"}}) {
        press(key);
        EXPECT_EQ(focused(), name);
    }
    log_clicks();
    // Holding the button over several frames gives one click.
    input::feed::pad(Pad::South, 1);
    run_frames(5);
    EXPECT_EQ(log, "A ");
}

TEST_F(Controls, ADialogTakesTheFocusAndTheBackKeyAndGivesThemBack) {
    show(R"(
  Back: ui/back_button
  Open: {from: ui/button, Button: {on_click: [[Ask, set_active, true]]}}
  Ask:
    from: ui/dialog
    active: false
    Panel: {first_focus: Refuse, on_back: [[., set_active, false]]}
    children:
      Agree: {from: ui/button, at: [-250, 0]}
      Refuse: {from: ui/button, at: [250, 0], Button: {interactable: false}})");
    log_clicks();
    tap(centre("Open"));
    run_frames(1);
    // The dialog asks for Refuse first, but that is locked, so Agree gets the focus until Refuse
    // is unlocked.
    EXPECT_EQ(focused(), "Agree");
    part<Button>("Refuse")->interactable = true;
    run_frames(1);
    EXPECT_EQ(focused(), "Refuse");

    // The open dialog takes Escape for itself: it closes, and Back isn't clicked. The next Escape
    // reaches Back.
    press(Key::Escape);
    EXPECT_EQ(focused(), "Open");
    EXPECT_EQ(log, "Open ");
    press(Key::Escape);
    EXPECT_EQ(log, "Open Back ");
}

TEST_F(Controls, ASliderHandsItsValueOnBetweenTheBeginningAndEndOfADrag) {
    show(R"(
  Level: {from: ui/slider, Slider: {value: 0.2, on_change: [[Gauge, Image.fill, 0]]}}
  Gauge: {Image: {}})");
    const Ref<Slider> slider = part<Slider>("Level");
    slider->on_begin_drag.listen(*slider, [&] { log += "("; });
    slider->on_change.listen(*slider, [&] { log += "."; });
    slider->on_end_drag.listen(*slider, [&] { log += ")"; });
    // The press at the middle begins the drag and sets 0.5, the move past the end stops at 1, and
    // the release changes nothing: "(..)". The key then steps down by 0.05 as a short drag of its
    // own: "(.)".
    touch({0, 0}, Touch::Down);
    EXPECT_NEAR(part<Image>("Gauge")->fill, 0.5f, 0.01f);
    touch({900, 400}, Touch::Move);
    touch({900, 400}, Touch::Up);
    EXPECT_EQ(slider->value, 1);
    press(Key::Left);
    EXPECT_FLOAT_EQ(part<Image>("Gauge")->fill, 0.95f);
    EXPECT_EQ(log, "(..)(.)");
}

TEST_F(Controls, AListScrollsByDragAndFocusAndHidesWhatIsOutsideIt) {
    show("\n  List: ui/scroll_list");
    for (int row = 0; row < 10; ++row)
        clone_under(content::parse_template(fmt::format("{{from: ui/button, name: Row{}}}", row)),
                    find_object("Content"));
    run_frames(2);
    log_clicks();
    // Row4 lies outside the window at first, so a tap on its centre must not click it.
    tap(centre("Row4"));
    const vec2 row = centre("Row1");
    touch(row, Touch::Down);
    // The finger comes up on the row it pressed, but having scrolled the list it must not click.
    for (float rise : {30, 60, 100}) touch(row + vec2(0, rise), Touch::Move);
    touch(row + vec2(0, 100), Touch::Up);
    EXPECT_GE(part<ScrollList>("Window")->scrolled, 70);
    EXPECT_EQ(log, "");

    // Eight steps reach Row9 from Row1, the row that the drag touched. The second that follows
    // lets the list scroll after the focus.
    for (int step = 0; step < 8; ++step) press(Key::Down);
    run_seconds(1);
    EXPECT_EQ(focused(), "Row9");
    EXPECT_TRUE(is_on_screen(*focus::current()));
    EXPECT_NEAR(part<Slider>("Bar")->value, 1, 0.01f);
}

class OnScreenControls : public UiTest {
protected:
    OnScreenControls() {
        show(R"(
  Pad: {from: ui/touch_pad, at: [-700, -400]}
  Jump: {from: ui/touch_button, at: [800, -400]}
  Stick: {from: ui/touch_stick, at: [600, -400]})");
    }
};

TEST_F(OnScreenControls, ThreeFingersWorkAtOnceAndAHiddenControlLetsGo) {
    touch(centre("Pad") + vec2(-100, 40), Touch::Down, 0);
    EXPECT_EQ(input::axis("Move"), -1);
    EXPECT_EQ(input::axis("Jump"), 0);
    touch(centre("Jump"), Touch::Down, 1);
    touch(centre("Stick"), Touch::Down, 2);
    touch(centre("Stick") + vec2(0, 500), Touch::Move, 2);
    EXPECT_TRUE(input::held("Jump") && input::held("Skill0") && input::held("Move"));
    EXPECT_NEAR(input::axis("Skill0Y"), 1, 0.01f);

    // Finger 1 is never lifted: hiding the button alone must release Jump.
    find_object("Jump")->set_active(false);
    run_frames(1);
    EXPECT_TRUE(input::released("Jump"));
    // Finger 0 still rests 40 above the pad's middle. That counted for nothing before, and gives
    // Jump as soon as the pad reads the vertical too.
    part<TouchPad>("Pad")->reads_vertical = true;
    touch(centre("Stick") + vec2(0, 500), Touch::Up, 2);
    EXPECT_TRUE(input::released("Skill0"));
    EXPECT_EQ(input::axis("Skill0Y"), 0);
    EXPECT_EQ(input::axis("Jump"), 1);
}

TEST_F(OnScreenControls, ASkillKeyNeedsItsStickAndAPressOnAWidgetIsNoSkillPress) {
    // The mouse button stands for a touch on a widget and for a skill press elsewhere, so over
    // Jump it must not fire the skill as well.
    input::feed::mouse(view_to_pixel(centre("Jump")));
    set_key(Key::Mouse0, true);
    EXPECT_TRUE(input::held("Jump"));
    EXPECT_FALSE(input::held("Skill0"));
    set_key(Key::Mouse0, false);

    input::feed::mouse(view_to_pixel({0, 0}));
    set_key(Key::Mouse0, true);
    EXPECT_TRUE(input::held("Skill0"));
    // The mouse button is still down: without its stick the skill is let go all the same.
    find_object("Stick")->set_active(false);
    run_frames(1);
    EXPECT_FALSE(input::held("Skill0"));
}

} // namespace
