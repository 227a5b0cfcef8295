// The layers of the code, as docs/architecture.md draws them: each folder includes only those below it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

/// The game's folders, each with those it may include besides itself.
const std::map<std::string, std::set<std::string>> game_layers = {
    {"core", {}},
    {"stage", {"core"}},
    {"menus", {"core"}},
    {"bosses", {"core", "stage"}},
    {"final", {"core", "stage", "bosses"}},
    {"cutscenes", {"core", "stage", "menus", "bosses", "final"}},
};

/// The engine's folders that must not include another of them.
const std::map<std::string, std::set<std::string>> engine_bans = {
    {"core", {"scene", "content"}},
    {"scene", {"content"}},
};

/// The first two folders of a path below src, such as {"game", "stage"}; the second is empty for a file at the top.
std::pair<std::string, std::string> place_of(const std::string& path) {
    // Walks the path part by part; only the text counts, so the file need not exist.
    const std::filesystem::path relative(path);
    auto part = relative.begin();
    const std::string side = part == relative.end() ? "" : (part++)->string();
    // A part with nothing after it is the file's name, not a folder: "game/prelude.h" gives
    // {"game", ""}, while "game/stage/player/player.cpp" gives {"game", "stage"}. The end is
    // tested first, as std::next must not step past it.
    if (part == relative.end() || std::next(part) == relative.end()) return {side, ""};
    return {side, part->string()};
}

/// Why a file below src may not include another, or nothing if it may.
std::optional<std::string> breach(const std::string& file, const std::string& include) {
    // The order of the checks matters: the engine's rules come first, then whatever has no game
    // folder is let through, and only then is the table of layers asked.
    const auto [side, folder] = place_of(file);
    const auto [to_side, to_folder] = place_of(include);
    if (side == "engine" && to_side == "game") return "the engine never includes the game";
    if (side == "engine" && to_side == "engine") {
        // A folder without an entry, such as engine/ui, may include any other engine folder.
        const auto banned = engine_bans.find(folder);
        if (banned != engine_bans.end() && banned->second.contains(to_folder))
            return "engine/" + to_folder + " stands on engine/" + folder + ", not under it";
    }
    // Engine files that broke no rule leave here, and so do files directly in game, such as
    // game/main.cpp, which may include everything.
    if (side != "game" || folder.empty()) return std::nullopt;
    const auto layer = game_layers.find(folder);
    // Comes before the look at the included path, so a file in an unlisted folder is refused
    // whatever it includes. A new folder needs its entry in game_layers first.
    if (layer == game_layers.end()) return "game/" + folder + " is no layer of docs/architecture.md";
    // Headers outside game, those directly in it and those of the same folder need no permission.
    // For the rest the table decides: stage to core passes, core to stage falls through to the
    // refusal.
    if (to_side != "game" || to_folder.empty() || to_folder == folder || layer->second.contains(to_folder))
        return std::nullopt;
    return "game/" + folder + " may not include game/" + to_folder;
}

TEST(Layers, TheRuleRefusesWhatRunsUpOrSideways) {
    // Holds allowed and refused pairs alike, so that a rule which refuses everything fails as
    // surely as one which refuses nothing.
    const struct {
        const char *file, *include;
        bool allowed;
    } cases[] = {
        {"game/stage/player/player.cpp", "game/core/game_manager.h", true},
        {"game/stage/player/player.cpp", "game/stage/stage_manager.h", true},
        {"game/stage/player/player.cpp", "engine/scene/world.h", true},
        {"game/stage/player/player.cpp", "game/prelude.h", true},
        {"game/core/game_manager.cpp", "game/stage/stage_manager.h", false},
        {"game/core/game_manager.cpp", "game/menus/pages.h", false},
        {"game/stage/stage_manager.cpp", "game/menus/main_menu_manager.h", false},
        {"game/menus/shops/upgrade_shop.cpp", "game/stage/player/player.h", false},
        {"game/bosses/armor/poseidon_armor_boss.cpp", "game/cutscenes/story/story.h", false},
        {"game/bosses/armor/poseidon_armor_boss.cpp", "game/stage/stage_manager.h", true},
        {"game/final/lobby.cpp", "game/bosses/common/boss_figure.h", true},
        {"game/final/lobby.cpp", "game/menus/pages.h", false},
        {"game/cutscenes/classic/first_clear.cpp", "game/menus/main_menu_manager.h", true},
        {"game/cutscenes/classic/first_clear.cpp", "game/final/lobby.h", true},
        {"game/main.cpp", "game/cutscenes/story/story.h", true},
        {"game/extras/thing.cpp", "game/core/game_manager.h", false},
        {"engine/ui/text.cpp", "game/core/game_manager.h", false},
        {"engine/content/library.cpp", "engine/scene/world.h", true},
        {"engine/scene/world.cpp", "engine/content/library.h", false},
        {"engine/core/data.cpp", "engine/scene/ref.h", false},
        {"engine/scene/world.cpp", "engine/core/dice.h", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!breach(c.file, c.include).has_value(), c.allowed) << c.file << " -> " << c.include;
}

TEST(Layers, NoSourceIncludesAgainstTheRule) {
    // Takes only includes in quotes, with the path as the first group; those in angle brackets do
    // not match. The backslash before the last quote also keeps `)` and `"` apart, which together
    // would end the raw string early.
    const std::regex include_line(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> breaches;
    int files = 0;
    // Relative to the working directory; if there is no src there, the iterator throws and the
    // test fails.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        ++files;
        // Made relative to src, since breach() expects "game" or "engine" as the first part, just
        // as the includes are written.
        const std::string file = entry.path().lexically_relative("src").generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include_line)) continue;
            // An include without a folder, such as "player.h", has neither side as its first part
            // and passes. `match` points into `line`, so it must be used before the next line is
            // read.
            if (const auto why = breach(file, match[1]))
                breaches.push_back(file + ":" + std::to_string(number) + ": " + match[1].str() + ": " + *why);
        }
    }
    // Without this floor, a run that found hardly any files would pass for want of breaches.
    EXPECT_GT(files, 500) << "run from the project's root";
    // Breaches are gathered and shown together, so one run lists every include to be dealt with,
    // by file and line.
    std::string list;
    for (const std::string& found : breaches) list += found + "\n";
    EXPECT_TRUE(breaches.empty()) << list;
}

} // namespace
