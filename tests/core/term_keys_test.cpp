// Every term key that the game's code or content names must have an English text, also when the key is put together
// from a fixed beginning and a name.

#include "engine/input/input.h"
#include "game/core/message/message_lines.h"
#include "game/core/records/class_names.h"
#include "game/core/records/game_data.h"
#include "game/core/records/ring_data.h"
#include "game/menus/lobby/extra_modes.h"
#include "game/menus/lobby/final_modes.h"
#include "game/stage/screens/key_hint.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/titles/boss_name_show_event.h"
#include "game/stage/tutorial/captions.h"
#include "support/world_test.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

/// A string literal in a source file, with what stands just before it.
struct Literal {
    std::string file;
    int line = 0;
    std::string text;
    std::string before; ///< the code before it on its line
};

/// The string literals of one file, outside comments and character literals. Raw strings count as written.
std::vector<Literal> literals_of(const std::filesystem::path& path) {
    std::ifstream stream(path);
    const std::string code((std::istreambuf_iterator<char>(stream)), {});
    std::vector<Literal> found;
    int line = 1;
    std::size_t line_start = 0;
    // Each branch leaves the index on the last character it consumed, because the loop then steps
    // on by one. Comments and character literals are tested before double quotes, so a quote
    // inside them does not open a string.
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '\n') {
            ++line;
            line_start = at + 1;
        } else if (code.compare(at, 2, "//") == 0) {
            // Stops one short of the newline, so that the next turn counts it. Without a further
            // newline the value is npos - 1, the loop's increment makes it npos, and the scan
            // ends.
            at = code.find('\n', at) - 1;
        } else if (code.compare(at, 2, "/*") == 0) {
            const std::size_t end = code.find("*/", at);
            // The jump passes over the comment's newlines, so they are counted here to keep the
            // line numbers right.
            line += int(std::count(code.begin() + long(at), code.begin() + long(end), '\n'));
            at = end + 1;
        } else if (c == '\'') {
            // Steps over the character after a backslash, so an escaped apostrophe does not end
            // the literal early.
            for (++at; code[at] != '\''; ++at)
                if (code[at] == '\\') ++at;
        } else if (c == '"') {
            const bool raw = at > 0 && code[at - 1] == 'R';
            // The R of a raw string is left out, so that the text before it still ends in the
            // bracket or comma that the searches below look for.
            std::string before = code.substr(line_start, at - line_start - (raw ? 1 : 0)), text;
            if (raw) {
                const std::size_t open = code.find('(', at);
                // Raw strings end at their own delimiter, not at the first quote: for R"x(ab)x"
                // the closing part is )x" and the text is ab.
                const std::string close = ")" + code.substr(at + 1, open - at - 1) + "\"";
                const std::size_t end = code.find(close, open);
                text = code.substr(open + 1, end - open - 1);
                line += int(std::count(text.begin(), text.end(), '\n'));
                at = end + close.size() - 1;
            } else {
                for (++at; code[at] != '"'; ++at) {
                    // Drops the backslash and keeps the character after it, so \" gives a plain
                    // quote and \n gives the letter n.
                    if (code[at] == '\\') ++at;
                    text += code[at];
                }
            }
            found.push_back({path.string(), line, text, before});
        }
    }
    return found;
}

std::vector<Literal> source_literals() {
    std::vector<Literal> all;
    // The path is relative, so the tests must run from the directory that holds src; the iterator
    // throws if it is not there.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src"))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            for (Literal& literal : literals_of(entry.path())) all.push_back(std::move(literal));
    return all;
}

/// "Options" for "Options/Fixed": the first words of the table's keys.
std::set<std::string> sections() {
    std::set<std::string> names;
    // Taken from the table itself, so a new section is known as soon as it has a key. Keys without
    // a slash, such as App_Name, add no section.
    for (const auto& [key, entry] : text::table())
        if (key.find('/') != std::string::npos) names.insert(key.substr(0, key.find('/')));
    return names;
}

// A literal counts if it begins with a known section or stands directly after a lookup. The first
// way finds keys kept in tables and fields; the second finds keys without a section, and those
// whose section is misspelt, but just when the call opens on the same line.
bool looks_like_a_key(const Literal& literal, const std::set<std::string>& sections) {
    static const std::regex lookup(R"((text::(get|lines|has)|Term)\s*[({]\s*$)");
    const std::size_t slash = literal.text.find('/');
    return (slash != std::string::npos && sections.contains(literal.text.substr(0, slash))) ||
           std::regex_search(literal.before, lookup);
}

/// The beginnings and patterns that code completes, and where the completed keys are checked.
const std::map<std::string, std::string> completed_in_code{
    {"Classes/", "by class, below"},
    {"Classes/ClassInfo", "by class, below"},
    {"Classes/Awakened", "by class, below"},
    {"Equipments/", "by the rings in content, below"},
    {"Prize/", "by the rings in content, below"},
    {"Tip/", "by the stages' tips in content, below"},
    {"Levels/", "by the titles in content, below"},
    {"GameUI/Pad{}", "by the key hints in content, below"},
    {"ExtraMode/Challenge{}Info", "by the challenge pictures of the lobby, below"},
    {"FinalMode/Episode{}Info", "by the episode pictures of the lobby, below"},
    {"Messages/", "by the messages that code queues, below"},
    {"Story/Synopsis{}", "the title writes every page on a first start, and the first dive by pointer reads them all"},
    {"PartyEditor/Restrict{}",
     "challenges 4 and 5 turn classes away, with Restrict4 and Restrict5; the party editor's test shows one"},
    {"Options/Key", "a key without a name of its own is shown by its own letters"},
    {"Options/Pad", "a pad control without a name of its own is shown by its own name"},
    {"NewGame/DifficultyLevel", "by difficulty, in the menus' wiring test"},
    {"Treasure/", "by treasure, in the menus' wiring test"},
    {"SecretShop/LasthalePowerInfo{}", "the tombstone's three lines, in the menus' wiring test"},
    {"Story/FinalGameOver{}",
     "the speeches before the last fight, by visit; the last boss's records test counts their lines"},
    {"Achievements/",
     "the saves' key of an achievement; the names are terms of the achievement rows, which content checks"},
};

TEST(TermKeys, EveryKeyThatCodeNamesHasAText) {
    const std::set<std::string> known_sections = sections();
    std::set<std::string> completed_ones_seen;
    for (const Literal& literal : source_literals()) {
        // Complete keys leave here, so what remains is either a beginning or pattern listed above
        // or a mistake.
        if (!looks_like_a_key(literal, known_sections) || text::has(literal.text)) continue;
        if (completed_in_code.contains(literal.text))
            completed_ones_seen.insert(literal.text);
        else
            ADD_FAILURE() << literal.file << ":" << literal.line << ": there is no term '" << literal.text << "'";
    }
    // The reverse check keeps the table honest: an entry that no literal uses fails. So does an
    // entry that has become a term itself, since the loop above passes it over before it is noted.
    for (const auto& [beginning, where] : completed_in_code)
        EXPECT_TRUE(completed_ones_seen.contains(beginning)) << "no code builds keys from '" << beginning << "' now";
}

TEST(TermKeys, EveryClassHasANameAndADescription) {
    // Length serves as the number of classes, so a class added before it is checked without a
    // change here.
    for (int index = 0; index < int(characterClass::Length); ++index) {
        const auto Class = characterClass(index);
        EXPECT_TRUE(text::has(class_term(Class))) << ClassKey(Class);
        EXPECT_TRUE(text::has("Classes/ClassInfo" + ClassKey(Class))) << ClassKey(Class);
    }
    // Awakened texts are required for these two classes alone; another class that gains one has to
    // be added to this list.
    for (const characterClass Class : {characterClass::Knight, characterClass::Archer})
        EXPECT_TRUE(text::has("Classes/Awakened" + ClassKey(Class))) << ClassKey(Class);
}

// Goes depth first, an object's own components before those of its children, and includes the
// root.
void visit(const Object& object, const std::function<void(const Component&)>& each) {
    for (const auto& component : object.components()) each(*component);
    for (const Object* child : object.children()) visit(*child, each);
}

/// The keys that the components of a scene or template put together from their fields.
std::vector<std::string> keys_completed_by(const Component& component) {
    // Repeats the way in which the components build their keys, so a change to a prefix or
    // numbering there has to be made here too. A failed cast gives null and skips its block, so
    // most components return an empty list.
    std::vector<std::string> keys;
    const auto pad_name = [](const std::string& control) {
        // Checks the first pad button bound to the control; front() needs the control to have at
        // least one.
        return fmt::format("GameUI/Pad{}", name_of(input::binding(control).pad.front()));
    };
    if (const auto* tips = dynamic_cast<const UIManager*>(&component))
        for (const std::string& tip : tips->GameOverTipKeys) keys.push_back("Tip/" + tip);
    // The beginning comes from the component's own StartKey, so cards with different beginnings
    // are checked against their own section.
    if (const auto* titles = dynamic_cast<const BossNameShowEvent*>(&component))
        for (const std::string& title : titles->BossNameKeys) keys.push_back(titles->StartKey + title);
    // A ring without an ItemKey names no term and is passed over. The type picks the section:
    // ActualRing leads to Equipments, other types to Prize.
    if (const auto* ring = dynamic_cast<const RingData*>(&component); ring && !ring->ItemKey.empty())
        keys.push_back((ring->Type == RingType::ActualRing ? "Equipments/" : "Prize/") + ring->ItemKey);
    if (const auto* hint = dynamic_cast<const KeyHint*>(&component)) keys.push_back(pad_name(hint->control));
    if (const auto* caption = dynamic_cast<const DeviceCaption*>(&component))
        keys.push_back(pad_name(caption->control));
    if (const auto* challenges = dynamic_cast<const ExtraModes*>(&component))
        for (int number = 0; number < challenges->BossInfoImages.size(); ++number)
            keys.push_back(fmt::format("ExtraMode/Challenge{}Info", number));
    // Episodes count from 1 and challenges from 0: with three pictures each, the keys run from
    // Episode1Info to Episode3Info, but from Challenge0Info to Challenge2Info.
    if (const auto* episodes = dynamic_cast<const FinalModes*>(&component))
        for (int number = 1; number <= episodes->BossInfoImages.size(); ++number)
            keys.push_back(fmt::format("FinalMode/Episode{}Info", number));
    return keys;
}

TEST(TermKeys, EveryKeyThatContentPutsTogetherHasAText) {
    // Counts the keys that were built, whether or not they have a text, so that a walk that finds
    // nothing cannot pass unnoticed.
    int completed = 0;
    const auto check = [&](const std::string& file, const Object& tree) {
        visit(tree, [&](const Component& component) {
            for (const std::string& key : keys_completed_by(component)) {
                ++completed;
                EXPECT_TRUE(text::has(key)) << file << ": " << component.type().name << " names '" << key << "'";
            }
        });
    };
    for (const std::string& name : content::list_files("templates", ".yaml"))
        check("templates/" + name, content::load_template(name));
    // Templates are loaded by name, while a scene is reached through its assets, and those without
    // an object tree are skipped.
    for (const std::string& name : content::list_files("scenes", ".yaml"))
        for (const Asset* asset : content::assets_of_scene(name))
            if (const Object* tree = content::tree_of(*asset)) check(asset->name, *tree);
    // Rings, tips, titles, hints and both lobbies: far more than a handful, unless the walk missed them.
    EXPECT_GT(completed, 50);
}

/// The message keys that code hands to the message scene.
std::set<std::string> queued_messages() {
    // The literal must come directly after the assignment, or after a comma in one of the two
    // calls, so a first argument does not count. A comparison such as MessageKey == does not match
    // either, because the pattern allows just one equals sign.
    static const std::regex queued(R"((MessageKey\s*=|first_clear\(.*,|tip_once\(.*,)\s*$)");
    // A bare return says little about a literal, so it counts in the message scene's file alone,
    // and the word pattern drops texts with spaces, slashes or a small first letter.
    static const std::regex follow_up(R"(return\s*$)"), word("[A-Z][A-Za-z0-9]*");
    std::set<std::string> keys;
    for (const Literal& literal : source_literals()) {
        const bool in_message_scene = literal.file.ends_with("message_manager.cpp");
        if ((std::regex_search(literal.before, queued) ||
             (in_message_scene && std::regex_search(literal.before, follow_up))) &&
            std::regex_match(literal.text, word))
            keys.insert(literal.text);
    }
    return keys;
}

using MessageKeys = WorldTest;

TEST_F(MessageKeys, EveryMessageThatCodeQueuesHasItsLines) {
    const std::set<std::string> keys = queued_messages();
    // Samples that the search is known to have to find. Without them, a change in how code queues
    // messages could empty the set, and the loop below would pass with nothing checked.
    for (const char* key : {"StartStory", "Classic1", "Reward", "NewArea", "TipBossReplay"})
        EXPECT_TRUE(keys.contains(key)) << "the search missed " << key;
    for (const std::string& key : keys) {
        // A set, because the eight runs from 0 to 7 profiles can report the same error, which
        // should show up once per key.
        std::set<std::string> errors;
        // The reward differs with the number of heroes at the top level.
        for (int profiles = 0; profiles <= 7; ++profiles) {
            GameData progress;
            progress.maxLevelProfileCountData = profiles;
            // The result is dropped: building the lines is enough to make missing ones show up as
            // errors. These are collected after each run, so none is put down to the next key.
            MessageLines(key, progress);
            for (const std::string& error : take_errors()) errors.insert(error);
        }
        for (const std::string& error : errors) ADD_FAILURE() << key << ": " << error;
    }
}

} // namespace
