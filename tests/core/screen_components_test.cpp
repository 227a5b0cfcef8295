/*
 * Spawns small object trees from YAML text, lets the world run briefly, and compares what the
 * labels and the page then hold with expected values. The label tests cover fitting, the frame
 * rate and texts filled from terms. The navigation test moves the focus about on a page before
 * closing and reopening it.
 */
#include "engine/ui/focus.h"
#include "game/core/labels/alternative_best_fit.h"
#include "game/core/labels/fps.h"
#include "game/core/labels/translation_replacer.h"
#include "game/menus/pages.h"
#include "support/world_test.h"

namespace {

using LabelTest = WorldTest;
using NavigationTest = WorldTest;

TEST_F(LabelTest, BestFitFillsItsRectangleAndSurvivesEmptyOnes) {
    const auto fitted = [](const char* size, const char* words) {
        const Ref<Object> label =
            spawn(fmt::format("{{Rect: {{size: {}}}, Text: {{text: '{}'}}, AlternativeBestFit: {{}}}}", size, words));
        label->get<AlternativeBestFit>()->BestFit();
        return label->get<Text>();
    };
    // Accepts a width from 389 to 401, so the line has to come close to the full 400 of its
    // rectangle.
    EXPECT_NEAR(fitted("[400, 300]", "A rather long line")->preferred_size().x, 395, 6);
    const Ref<Text> low = fitted("[2000, 50]", "Low");
    EXPECT_LE(low->size, 50);
    EXPECT_GT(low->size, 35);
    EXPECT_EQ(fitted("[400, 300]", "")->size, 40);
    EXPECT_EQ(fitted("[400, 0]", "Flat")->size, 40);
}

TEST_F(LabelTest, TheFrameRateCountsDrawnPictures) {
    const Ref<FPS> counter = spawn("{Text: {}, FPS: {Colored: true}}")->get<FPS>();
    run_seconds(0.1f);
    EXPECT_EQ(counter->FPSText->text, "FPS : 0");

    const std::tuple<int, const char*, Color> rates[] = {
        {240, "FPS : 240", {0, 0, 1}}, {60, "FPS : 60", {0, 0, 1}}, {24, "FPS : 24", {1, 0, 0}}};
    for (const auto& [rate, shown, color] : rates) {
        // Integer division spreads the rate evenly: for 24 the difference is 1 on frames 5, 10, 15
        // and so on and 0 between them, for 240 it is 2 throughout. The 1200 calls add up to
        // exactly ten times the rate.
        for (int frame = 1; frame <= 1200; ++frame) counter->Measure(frame * rate / 120 - (frame - 1) * rate / 120);
        run_seconds(0.1f);
        EXPECT_EQ(counter->FPSText->text, shown);
        EXPECT_EQ(counter->FPSText->color, color);
    }
}

TEST_F(LabelTest, LabelsFillThemselvesFromTerms) {
    const Ref<Object> labels = spawn(R"(children:
  Class: {Text: {}, ClassNameTag: {ClassOfThisCharacter: Paladin}}
  Echo: {Text: {}, TextFollower: {Target: Class}}
  Line:
    Text: {text: "@ or @?"}
    TranslationReplacer: {UseUpdate: true, StringToReplace: ["@", es], LocalizationKeys: [0Essentials/Yes, 0Essentials/No]}
  Elsewhere: {LanguageSpecificEvent: {Language: [Squid], UnMatchedEvent: [[., destroy]]}})");
    run_frames(1);
    EXPECT_EQ(labels->child("Echo")->get<Text>()->text, "Paladin");
    // The pairs work in order, and the second sees the first one's result: both @ become Yes, then
    // es becomes No, which leaves YNo.
    EXPECT_EQ(labels->child("Line")->get<Text>()->text, "YNo or YNo?");
    EXPECT_FALSE(labels->child("Elsewhere"));
}

TEST_F(NavigationTest, APageReopensOnTheButtonThatHadTheFocusLast) {
    spawn("from: core/camera_rig");
    const Ref<Pages> page = spawn(R"(
from: ui/canvas
Pages: {FirstSelected: First, buttons: [First, Second]}
FirstSelectedButtonChanger: {pages: .}
children: {First: ui/button, Second: {from: ui/button, at: [0, -150]}, Stray: {from: ui/button, at: [0, -300]}})")
                                ->get<Pages>();
    // Stray is on the page but not in its buttons list, so focusing it last must leave Second as
    // the button to return to.
    for (const char* name : {"Second", "Stray"}) {
        page->child(name)->get<Button>()->select();
        run_frames(2);
    }
    page->ClosePage();
    run_frames(2);
    EXPECT_FALSE(page->buttons[1]->interactable);
    page->OpenPage();
    run_frames(2);
    EXPECT_EQ(focus::current()->name(), "Second");
}

} // namespace
