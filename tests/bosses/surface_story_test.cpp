#include "engine/ui/text.h"
#include "game/cutscenes/squids/squid_cut_scene.h"
#include "game/cutscenes/traitors/traitors_cut_scene.h"
#include "support/game_test.h"

namespace {

/// The story terms of the surface's end scenes, and the lines that their cues count on. The squids' first story cues
/// lines 0 to 11 (line 10 is the one shouted word); the second, the lines it leaves at 1 and 2; the traitors' short
/// replay shows line 17.
struct Told {
    const char* term;
    int lines;
};
constexpr Told told[] = {{"Story/Invaders1", SquidCutScene::first_story_lines},
                         {"Story/Invaders2", SquidCutScene::second_story_lines},
                         {"Story/Traitors", TraitorsCutScene::story_lines}};

using SurfaceStory = GameTest;

TEST_F(SurfaceStory, EachTermHasTheLinesThatItsScenesCue) {
    boot();
    for (const Told& story : told) {
        SCOPED_TRACE(story.term);
        const List<std::string> lines = text::lines(story.term);
        EXPECT_EQ(lines.size(), story.lines);
        for (const std::string& line : lines) EXPECT_FALSE(line.empty());
    }
    // The shouted word fits one line at its large size.
    EXPECT_LE(text::lines("Story/Invaders1")[10].size(), 12u);
}

} // namespace
