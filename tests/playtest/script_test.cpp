/*
 * Runs short playtest scripts against the booted game and checks what they throw, print or leave
 * behind. A script line that doesn't hold throws playtest::Failure, so many tests put their
 * expectations in the script itself and only ask that play() throws nothing. Others read the
 * game's input state once the script is done. The last test runs no game: it reads the route's
 * scripts as plain text and checks the first word of each line.
 */
#include "engine/input/input.h"
#include "support/game_test.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

namespace {

using Script = GameTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Script, ALineThatFailsIsNamedWithItsCause) {
    const std::pair<std::string, std::string> failures[] = {
        {"dance", "there is no command 'dance'"},
        {"wait", "an argument is missing"},
        {"wait 1 2", "'2' is an argument too many"},
        {"key Q sideways", "expected down or up"},
        {"get GameManager.gold", "has no field 'gold'"},
        {"set GameManager.gameData {\"coinData\": 1", "not closed"},
        {"expect GameManager.gameData.coinData 1", "coinData is 0"},
        {"expect GameManager.gameData.coinData > 0", "coinData is 0"},
        {"expect GameManager.gameData {\"gold\": 0}", "gameData is"},
        {"until GameManager.Loading true 0.1", "Loading is false"},
        {"until scene 0 0.1", "the scene is still 1"},
        {"call GameManager.SaveCharacterData 4", "empty record"},
    };
    // The comment line put in front makes the failing line the second, so "script:2:" also proves
    // that comments count in the numbering.
    for (const auto& failure : failures)
        EXPECT_THAT([&] { play("# first\n" + failure.first); },
                    ThrowsMessage<playtest::Failure>(
                        AllOf(HasSubstr("script:2: " + failure.first), HasSubstr(failure.second))));
}

// A set merges: the second one changes keyData from 3 to 7 and leaves coinData at 40. Slot 2
// likewise keeps its Name and Level when Class and ringDatas come later, until null empties it.
TEST_F(Script, ASetOnARecordWritesTheFieldsNamedAndFillsAnEmptySlot) {
    EXPECT_NO_THROW(play(R"(
        set GameManager.gameData {"coinData": 40, "keyData": 3}
        set GameManager.gameData {"keyData": 7}
        expect GameManager.gameData {"coinData": 40, "keyData": 7}
        set GameManager.characterSlots.2 {"Name": "Pip", "Level": 4}
        set GameManager.characterSlots.2 {"Class": 1, "ringDatas": ["Pebble"]}
        expect GameManager.characterSlots.2 {"Name": "Pip", "Level": 4, "Class": 1, "ringDatas": ["Pebble"]}
        set GameManager.characterSlots.2 null
        expect GameManager.characterSlots.2 null)"));
}

TEST_F(Script, TheSameSeedAndScriptGiveTheSameOutput) {
    // Boots afresh with the seed already in the options, so the second run with 7 starts from
    // nothing the first one left.
    const auto output = [&](std::uint64_t seed) {
        options.seed = seed;
        boot();
        return play(R"(
            set GameManager.characterSlots.0 {"Name": "Pip", "Class": 1}
            set GameManager.currentArea 1
            set GameManager.selectedLevelNumber 1
            scene 3
            autoplay 6
            tree)");
    };
    const std::string first = output(7);
    EXPECT_EQ(output(7), first);
    EXPECT_NE(output(8), first) << "the seed makes a difference";
}

TEST_F(Script, AClickIfShownPassesOverWhatIsNotThereAndPressesWhatIs) {
    // The until is what proves the press: a click that passed over Coins as well would leave the
    // text unshown and fail after a second.
    EXPECT_NO_THROW(play("scene widget_kit \n click if Nowhere \n click if Coins \n until text \"Quenn Kelmo\" 1"));
    EXPECT_NO_THROW(play("key Escape \n wait 0.5 \n click if Screen/Coins \n until text \"Quenn Kelmo\" 1"));
}

TEST_F(Script, DevicesReachTheGame) {
    play("scene empty \n key a down \n pad LeftTrigger 1 \n pointer 100 80 down \n touch 3 5 5 down");
    EXPECT_EQ(input::axis("Move"), -1);
    EXPECT_TRUE(input::held("Jump") && input::key_held(Key::Mouse0));
    // The script's 80 comes out as 1000, the two adding up to 1080: y is measured from opposite
    // edges.
    EXPECT_EQ(input::mouse_position(), vec2(100, 1000));
    EXPECT_EQ(input::pointers().back().id, 3);
    // No line lets go of the key, so the restart itself must release it.
    play("restart");
    EXPECT_FALSE(input::held("Move"));
}

} // namespace

// The route's chapters play the game by real input alone: a line that writes the saves, calls into the game or loads a
// scene would let it skip what a player must do. lake.play, beside them, seeds its own start and is no chapter.
TEST(Route, TheChaptersPlayByRealInputAlone) {
    int chapters = 0;
    for (const auto& entry : std::filesystem::directory_iterator("tests/scenarios/route")) {
        if (entry.path().extension() != ".play" || entry.path().stem() == "lake") continue;
        ++chapters;
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::istringstream words(line);
            std::string command;
            // On a blank line nothing is read, and the empty command passes.
            words >> command;
            EXPECT_TRUE(command != "set" && command != "call" && command != "scene")
                << entry.path().string() << ":" << number << ": " << line;
        }
    }
    // Without a least number, a folder with no chapters in it would pass unchecked.
    EXPECT_GE(chapters, 8);
}
