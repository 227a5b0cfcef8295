// Story scenes cue their lines by number, so each story term must have as many lines as its scene's cues reach. A new
// story scene adds its terms to the table.

#include "engine/ui/text/terms.h"
#include "game/cutscenes/dog/dog_end_cut_scene.h"
#include "game/cutscenes/dog/dog_start_cut_scene.h"
#include "game/cutscenes/endings/ending_cut_scene.h"
#include "game/cutscenes/endings/final_cut_scene.h"
#include "game/cutscenes/endings/new_game_cut_scene.h"
#include "game/cutscenes/final/final_cut_scene_3.h"
#include "game/cutscenes/final/final_cut_scene_5.h"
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
    {"Story/PirateKing", PirateKingCutScene::story_lines},
    {"Story/Invaders1", SquidCutScene::first_story_lines},
    {"Story/Invaders2", SquidCutScene::second_story_lines},
    {"Story/Traitors", TraitorsCutScene::story_lines},
    // The duo's opening: the dolls' two lines, the puppets' greeting, the billboard's title and subtitle, one line for
    // each picture of the history, the question's lead-in (cued to line 3), and the turn whose cue is line 11.
    {"Story/Duo1", 2},
    {"Story/Duo2", 4},
    {"Story/Duo3", 2},
    {"Story/Duo4", 15},
    {"Story/Duo5", 4},
    {"Story/Duo6", 12},
    {"Story/DuoQuestion", 1},
    // The duo's end: the weeping (cued to line 2; the rest have no hold), the three lines before the first "are you
    // sure" and one before each of the others, the party's two, and the farewell, cued to line 17.
    {"Story/Duo7", 5},
    {"Story/Duo8", 5},
    {"Story/DuoJudgement", 1},
    {"Story/DuoSure1", 1},
    {"Story/DuoSure2", 1},
    {"Story/DuoSure3", 1},
    {"Story/Duo9", 2},
    {"Story/Duo10", 18},
    {"Story/Kerberos1", DogStartCutScene::story_lines},
    {"Story/Kerberos2", DogEndCutScene::waking_lines},
    {"Story/Kerberos3", DogEndCutScene::answer_lines},
    {"Story/Kerberos4", DogEndCutScene::medal_lines},
    {"Story/Kerberos5", DogEndCutScene::farewell_lines},
    // The last chapter: the traitors' gloating (cued to line 3) and the King's (line 1); the close's King, traitors and
    // allies (lines 2, 3, 1), Poseidon's first words (line 2), the allies' cry, shown whole, and his farewell.
    {"Story/Final1Traitors", 6},
    {"Story/Final1Pirate", 4},
    {"Story/Final2PirateKing", 4},
    {"Story/Final2Traitors", 5},
    {"Story/Final2Allies", 3},
    {"Story/Final3Poseidon", 4},
    {"Story/Final4Allies", 2},
    {"Story/Final5Poseidon", 3},
    // Poseidon's awakening, cued to line 13, and its first line as the other road has it; his refusal; the wave's two
    // lines; the other road's story.
    {"Story/Final6Poseidon", 15},
    {"Story/Final6PoseidonAlter", 1},
    {"Story/Final8PoseidonNo", 5},
    {"Story/Final9Rising1", 1},
    {"Story/Final9Rising2", 1},
    {"Story/Alternative", 3},
    {"Story/Final6PoseidonAsk", FinalCutScene3::ask_lines},
    {"Story/Final10We", FinalCutScene5::boss_lines},
    {"Story/Final11Voice", FinalCutScene5::voice_lines},
    {"Story/TrueEnding", EndingCutScene::story_lines},
    {"NewFinalStory/PoseidonAsk", FinalCutScene::story_lines},
    // The armoured giant's end: the size changes from line 1 and the hero's colour from line 2; its last line is the
    // giant's farewell.
    {"Story/PoseidonArmor", 5},
    // The shelter's refusal turns the squids straight at line 1; its parting lines are shown whole, one by one.
    {"Story/NewGamePlus1", 4},
    {"Story/NewGamePlusEnd", 4},
    {"Story/NewGamePlusAsk", NewGameCutScene::one_page},
    {"Story/NewGamePlus2", NewGameCutScene::one_page},
    {"Story/TimePassed", NewGameCutScene::one_page},
    {"Story/FinalGameOver0", 3},
    {"Story/FinalGameOver1", 4},
    {"Story/FinalGameOver2", 3},
    {"Story/FinalGameOver3", 8},
    {"Story/FinalGameOver4", 3},
    {"Story/FinalGameOver5", 6},
    {"Story/FinalGameOver6", 3},
    {"Story/FinalGameOver7", 3},
    {"Story/FinalGameOver8", 3},
    {"Story/FinalGameOver9", 4},
    {"Story/FinalGameOver10", 8},
    {"Story/FinalGameOver12", 2},
    {"Story/FinalGameOver13", 1},
    {"Story/FinalGameOver14", 8},
    {"Story/Final13GameOver", 3},
    {"Story/FastEnding", 1},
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
