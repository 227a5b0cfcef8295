/*
 * Checks the lookup of terms in language tables, with two small tables written to a temporary
 * folder. The fixture points the content folders and the store there and puts both back
 * afterwards. English has all the terms and Squid only one, which lets the tests see the fallback.
 * The last test uses no fixture and goes through the game's own table.
 */
#include "engine/platform/store.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "support/world_test.h"

#include <ctime>
#include <fstream>
#include <unistd.h>

namespace {

class Terms : public WorldTest {
protected:
    Terms() {
        std::filesystem::create_directories(folder_ / "text");
        // Both streams are temporaries that close at the end of their statement, so the tables are
        // complete before `set_folders` is called.
        std::ofstream(folder_ / "text/en.yaml") << "Language: English\nHello: Hello\nStory: |\n  {[Name]} sinks.\n  "
                                                   "{[Name]} has {[Amount]}.\nStamp: Made in {[Year]}\n";
        std::ofstream(folder_ / "text/sq.yaml") << "Language: Squid\nHello: Blub\n";
        content::set_folders({folder_});
        store::open(folder_ / "saves");
    }
    ~Terms() override {
        world::reset();
        // The saves lie inside the folder, so the store is closed before the folder is removed.
        // The base destructor runs after this and still reports errors from the clean-up.
        store::close();
        content::set_folders(folders_before_);
        std::filesystem::remove_all(folder_);
    }

private:
    // Initialised before the constructor's body changes the folders, so it holds the ones to go
    // back to.
    std::vector<std::string> folders_before_ = content::folders();
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / fmt::format("terms_test_{}", getpid());
};

TEST_F(Terms, PlaceholdersAreFilledAndABlockHasNoEmptyLastLine) {
    // The YAML block ends in a line break, which must not give a third, empty line.
    const List<std::string> expected{"Kim sinks.", "Kim has 5."};
    EXPECT_EQ(text::lines("Story", {{"Name", "Kim"}, {"Amount", 5}}), expected);
}

TEST_F(Terms, TheYearIsTheCalendarsUnlessATestSetsOne) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(text::get("Stamp"), fmt::format("Made in {}", local.tm_year + 1900));
    text::set_year(1999);
    EXPECT_EQ(text::get("Stamp"), "Made in 1999");
    // A reset drops the year that was set. `tm_year` counts from 1900.
    world::reset();
    EXPECT_EQ(text::get("Stamp"), fmt::format("Made in {}", local.tm_year + 1900));
}

TEST_F(Terms, AnUnknownTermIsAnErrorInContentAndInCode) {
    EXPECT_THROW(content::parse_template("Text: {term: Goodbye}"), ContentError);
    EXPECT_EQ(text::get("Goodbye"), "Goodbye");
    // Taking the error also removes it; left there, it would fail the test in the base destructor.
    EXPECT_EQ(take_errors().size(), 1u);
}

TEST_F(Terms, ALanguageChangesLabelsFallsBackToEnglishAndIsRemembered) {
    const Ref<Text> label = spawn("Text: {term: Hello}")->get<Text>();
    const Ref<Text> written = spawn("{active: false, Text: {term: Hello}}")->get<Text>();
    // Set before the label is first active, this text must survive both the activation and the
    // change of language.
    written->text = "By code";
    written->set_active(true);
    EXPECT_EQ(label->text, "Hello");

    text::set_language("Squid");
    run_frames(1);
    EXPECT_EQ(label->text, "Blub");
    EXPECT_EQ(written->text, "By code");
    EXPECT_TRUE(text::has("Story"));

    // The language outlasts a reset because it is in the store. With the store closed, the reset
    // falls back to English.
    world::reset();
    EXPECT_EQ(text::language(), "Squid");
    store::close();
    world::reset();
    EXPECT_EQ(text::language(), "English");
}

TEST(EnglishTable, UsesOnlyLettersThatTheFontHas) {
    for (const auto& [key, entry] : text::table())
        for (const StyledCharacter& character : parse_rich_text(entry, 1))
            EXPECT_TRUE(character.code == '\n' || font::has_glyph(character.code)) << key;
}

} // namespace
