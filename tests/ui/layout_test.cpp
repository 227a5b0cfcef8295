/*
 * Checks where rectangles, anchors and grids put their objects, and what the inspection reports
 * about the result. Tests build a canvas from YAML, change it or the screen, run one frame and
 * compare centres in view coordinates. The view keeps its height of 1080 units and gets wider with
 * the screen, and the expected numbers follow from that. The inspection tests take down each
 * canvas before the next, since flaws are gathered from the whole world.
 */
#include "engine/render/camera.h"
#include "engine/ui/grid.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "ui/ui_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Layout = UiTest;

// The cast drops a z, so that 2D and 3D positions can both be compared.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return glm::distance(vec2(arg), vec2(x, y)) < 0.1f;
}

TEST_F(Layout, AnchorsFollowTheScreenAndNotTheCamera) {
    show("\n  Group: {children: {Back: ui/back_button}}");
    // Half of 1920 by 1080 is 960 by 540, and the button sits 100 in from the corner on both axes.
    EXPECT_THAT(centre("Back"), IsAt(-860, 440));
    screen::set_size({1680, 720});
    camera->set_position({300, -40, -60});
    camera->set_angle(15);
    run_frames(1);
    // At 1680 by 720 the view is 1080 * 1680 / 720 = 2520 wide: 1260 - 100 = 1160. The height, and
    // so the y, stays the same.
    EXPECT_THAT(centre("Back"), IsAt(-1160, 440));
    const Ref<Object> back = find_object("Back");
    EXPECT_THAT(back->local_position(), IsAt(100, -100));
    EXPECT_THAT(pixel_to_view(camera->get<Camera>()->world_to_screen(back->position())), IsAt(-1160, 440));
}

TEST_F(Layout, AGridClosesGapsAndCentresItsLastRow) {
    show(R"(
  Classes:
    Grid: {cell: [200, 100], spacing: [20, 10], columns: 2}
    children: {A: ui/icon, Hidden: {from: ui/icon, active: false}, B: ui/icon, C: ui/icon})");
    // Columns are 200 + 20 apart and rows 100 + 10, so two of each lie at ±110 and ±55. Hidden
    // takes no cell, which leaves C alone in the last row, centred at 0.
    EXPECT_THAT(centre("B"), IsAt(110, 55));
    EXPECT_THAT(centre("C"), IsAt(0, -55));
    part<Grid>("Classes")->columns = 3;
    run_frames(1);
    // Three cells now fill a single row at -220, 0 and 220.
    EXPECT_THAT(centre("C"), IsAt(220, 0));
}

TEST_F(Layout, NestedStretchesFollowTheirParentInTheFrameItChanges) {
    // More parents than one frame's table of worked-out rectangles starts with, so that it grows on the way.
    std::string many;
    for (int number = 0; number < 300; ++number)
        many += fmt::format("\n  P{0}: {{Rect: {{size: [20, 20]}}, children: {{C{0}: {1}}}}}", number,
                            "{Rect: {size: [4, 4], anchor: [1, 1]}}");
    show(R"(
  Outer:
    Rect: {stretch: [0.5, 0.5]}
    children: {Inner: {Rect: {stretch: [1, 1]}, children: {Corner: {Rect: {size: [10, 10], anchor: [1, 1]}}}}})" +
         many);
    // Outer takes half the view, 960 by 540, so its corner is at 480, 270. Later it takes the full
    // width and a quarter of the height, 1920 by 270, which gives 960, 135.
    EXPECT_THAT(centre("Corner"), IsAt(480, 270));
    part<Rect>("Outer")->stretch = {1, 0.25f};
    run_frames(1);
    EXPECT_THAT(centre("Corner"), IsAt(960, 135));
    for (int number = 0; number < 300; number += 37) EXPECT_THAT(centre(fmt::format("C{}", number)), IsAt(10, 10));
}

TEST_F(Layout, InspectionNamesEachKindOfFlaw) {
    const std::pair<const char*, const char*> cases[]{
        {"A: {Rect: {size: [90, 40]}, Text: {text: Much too long for this}}", "is clipped"},
        {"A: {at: [940, 0], Text: {text: Over the edge}}", "is off screen"},
        {"A: {scale: 0.5, Text: {text: Tiny}}", "is too small"},
        {"A: {Text: {text: 퀜}}", "the font lacks"},
        {"{A: {Text: {text: One}}, B: {at: [20, 10], Text: {text: Two}}}", "overlap"},
        {"A: {from: ui/icon_button, scale: 0.5}", "too small to touch"},
        {"A: {from: ui/button, at: [0, 900], Panel: {first_focus: .}}", "the focus is off screen"},
    };
    for (const auto& [children, flaw] : cases) {
        const Ref<Object> canvas = show(fmt::format("\n  {}", children));
        // One matcher in the list means exactly one flaw, so a case also fails if it sets off a
        // second kind.
        EXPECT_THAT(inspection::flaws(), ElementsAre(HasSubstr(flaw)));
        canvas->destroy();
    }
}

TEST_F(Layout, OnlyWhatCanBeSeenIsListed) {
    show(R"(
  Behind: {Text: {text: Behind}}
  Panel: {from: ui/panel, children: {Label: {Text: {text: "<size=60>In</size>\nfront"}}}}
  Faded: {at: [0, 480], Text: {text: Faded, color: ffffff00}})");
    spawn("{from: ui/world_text, at: [-30, 0], Text: {text: Blub}}");
    spawn("{from: ui/world_text, at: [-90, 0], Text: {text: Far}}");
    // The panel hides Behind, Faded has alpha 0, and Far is outside the camera's view. Tags are
    // left out, and the line break is read as a blank.
    EXPECT_THAT(inspection::visible_texts(), ElementsAre("In front", "Blub"));
}

TEST_F(Layout, EveryPieceOfTheKitIsFlawlessWithATextOnIt) {
    for (const char* piece : {"label", "title", "button", "labelled_icon_button", "icon_button", "back_button", "card",
                              "dialog", "bar", "slider", "scroll_list", "price_tag", "touch_pad", "touch_stick"}) {
        const Ref<Object> canvas = show(fmt::format("\n  Piece: ui/{}", piece));
        // Long digits replace whatever text the piece has, so that a piece too narrow for them
        // shows up as clipped.
        for (const Ref<Text>& label : canvas->get_in_children<Text>()) label->text = "5,000,000";
        EXPECT_THAT(inspection::flaws(), IsEmpty()) << piece;
        canvas->destroy();
    }
}

} // namespace
