/*
 * Runs short scripts on the widget_kit scene and checks what they print and how a failing line
 * ends them.
 */
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace {

using WidgetCommands = GameTest;

TEST_F(WidgetCommands, ReadTheScreenAndFailOnWhatAPlayerCouldNotDo) {
    EXPECT_EQ(play("scene widget_kit\nclick Coins\ntexts"), "Quenn Kelmo\nYes\nNo\n");
    const std::pair<const char*, const char*> failures[]{
        {"click Coins", "is covered"},
        {"click Maybe", "no control"},
        {"focus Yes", "Frame/Refuse"},
        {"until text Coins 0.1", "didn't show"},
        {"set Text.size 20\nkey Escape\nlegible", "too small"},
        {"set Button.interactable false\nclick Coins", "is locked"},
    };
    // The cases share one game and run in order: what the click on Coins opened above still covers
    // Coins in the first case.
    for (const auto& [lines, cause] : failures) {
        std::istringstream script(lines);
        EXPECT_THAT([&] { driver().run_script(script, "script"); },
                    testing::ThrowsMessage<playtest::Failure>(testing::HasSubstr(cause)));
    }
}

} // namespace
