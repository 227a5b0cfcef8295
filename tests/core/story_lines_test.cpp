// Story scenes cue their lines by number, so each story term must have as many lines as its scene's cues reach. A new
// story scene adds its terms to the table.

#include "engine/ui/text/terms.h"
#include "game/cutscenes/endings/ending_cut_scene.h"
#include "game/cutscenes/endings/final_cut_scene.h"
#include "game/cutscenes/endings/new_game_cut_scene.h"
#include "game/cutscenes/pirates/pirate_king_cut_scene.h"
#include "game/cutscenes/squids/squid_cut_scene.h"
#include "game/cutscenes/traitors/traitors_cut_scene.h"

#include <gtest/gtest.h>

namespace {

struct StoryTerm {
    const char* key;
    /// The lines that its scene's cue table counts on.
    int lines;
};

const StoryTerm story_terms[] = {
    {"Story/PirateKing", PirateKingCutScene::story_lines},  {"Story/Invaders1", SquidCutScene::first_story_lines},
    {"Story/Invaders2", SquidCutScene::second_story_lines}, {"Story/Traitors", TraitorsCutScene::story_lines},
    {"Story/TrueEnding", EndingCutScene::story_lines},      {"NewFinalStory/PoseidonAsk", FinalCutScene::story_lines},
    {"Story/NewGamePlusAsk", NewGameCutScene::one_page},    {"Story/NewGamePlus2", NewGameCutScene::one_page},
    {"Story/TimePassed", NewGameCutScene::one_page},
};

TEST(StoryLines, EachTermHasTheLinesThatItsScenesCuesCountOn) {
    for (const StoryTerm& term : story_terms) {
        ASSERT_TRUE(text::has(term.key)) << term.key;
        const List<std::string> lines = text::lines(term.key);
        EXPECT_EQ(lines.size(), term.lines) << term.key;
        for (const std::string& line : lines) EXPECT_FALSE(line.empty()) << term.key << " has an empty line";
    }
}

} // namespace
