// Every component of the game sits in a scene or template that players can reach, or in the developers' workshop if it
// is a tool for the makers, or waits below with the reason that no scene has a place for it; and the pages of docs say
// which.

#include "engine/ui/text/terms.h"
#include "support/world_test.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

/// The scenes that the game's menus lead to: boot, menu, tutorial, the classic descent, the message scene, the
/// challenges, the final chapter, the endings and the extras.
constexpr int scenes_of_the_menus = 38;

std::string page(const std::string& path) {
    std::ifstream stream(path);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Those, and the scenes that the developers' workshop opens with its buttons (the awakening on its own).
std::vector<int> reachable_scenes() {
    std::vector<int> scenes;
    for (int index = 0; index < scenes_of_the_menus; ++index) scenes.push_back(index);
    const std::string workshop = page("tests/content/scenes/workshop.yaml");
    static const std::regex opens(R"(ChangeSceneTo, (\d+))");
    for (std::sregex_iterator match(workshop.begin(), workshop.end(), opens), end; match != end; ++match)
        scenes.push_back(std::stoi((*match)[1]));
    return scenes;
}

/// Components that no reachable scene uses, and why.
const std::map<std::string, std::string> waiting{
    {"ArenaGoal",
     "ends one round of a fight in rounds; no stage is fought in rounds: every stage ends at its reward chest, and the "
     "stories that take a stage's end over at a chest of their own"},
    {"SelectionSystem", "every choice of the stories is a yes or no, asked by QuestionSystem"},
};

/// Tools for the makers, not sights of the game: they sit in the developers' workshop, where makers look.
const std::set<std::string> makers_tools{"SpriteSheetViewer"};

/// The components that the game's own code describes, but for the developer's test scenes.
std::set<std::string> game_components() {
    static const std::regex described(R"(DESCRIBE(_DERIVED)?\((\w+))");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src/game")) {
        if (!entry.is_regular_file() || entry.path().string().find("core/workshop") != std::string::npos) continue;
        std::ifstream stream(entry.path());
        const std::string code((std::istreambuf_iterator<char>(stream)), {});
        for (std::sregex_iterator match(code.begin(), code.end(), described), end; match != end; ++match)
            names.insert((*match)[2]);
    }
    const Type& component = type_named("Component");
    std::erase_if(names, [&](const std::string& name) {
        const Type* type = find_type(name);
        return !type || !type->is_a(component);
    });
    return names;
}

void add_types(const Object& object, std::set<std::string>& used) {
    for (const auto& component : object.components())
        for (const Type* type = &component->type(); type; type = type->base) used.insert(std::string(type->name));
    for (const Object* child : object.children()) add_types(*child, used);
}

std::set<std::string> components_in_reach() {
    std::set<std::string> used;
    for (const int index : reachable_scenes())
        for (const Asset* asset : content::assets_of_scene(content::scene_name(index)))
            if (const Object* tree = content::tree_of(*asset)) add_types(*tree, used);
    return used;
}

TEST(ReachableComponents, EachSitsInAReachableSceneOrWaitsForOne) {
    const std::set<std::string> used = components_in_reach(), described = game_components();
    // The search of the sources and the walk of the scenes both find the stage's first pieces, or they are broken.
    for (const char* name : {"StageManager", "Player", "Enemy", "MainMenuManager", "MessageManager", "FinalCutScene"}) {
        EXPECT_TRUE(described.contains(name)) << name;
        EXPECT_TRUE(used.contains(name)) << name;
    }
    const std::string workshop = page("tests/content/scenes/workshop.yaml");
    for (const std::string& name : makers_tools) {
        EXPECT_TRUE(described.contains(name)) << name;
        EXPECT_FALSE(used.contains(name)) << name << " is in a scene of the game now: it is no makers' tool";
        EXPECT_NE(workshop.find(name + ":"), std::string::npos) << name << " is missing from the workshop";
    }
    for (const std::string& name : described) {
        if (makers_tools.contains(name)) continue;
        if (used.contains(name))
            EXPECT_FALSE(waiting.contains(name)) << name << " is in use now: take it off the waiting list";
        else
            EXPECT_TRUE(waiting.contains(name)) << name << " is in no scene that players can reach";
    }
}

TEST(ReachableComponents, TheComponentsPageListsThoseThatNoSceneUsesApart) {
    const std::string doc = page("docs/components.md");
    const std::size_t apart = doc.find("## Not in any scene");
    ASSERT_NE(apart, std::string::npos);
    const std::set<std::string> used = components_in_reach(), described = game_components();
    static const std::regex quoted("`(\\w+)`");
    int named = 0;
    for (std::sregex_iterator match(doc.begin(), doc.end(), quoted), end; match != end; ++match) {
        const std::string name = (*match)[1];
        if (!described.contains(name)) continue;
        ++named;
        if (makers_tools.contains(name))
            EXPECT_GT(std::size_t(match->position()), doc.find("## workshop/")) << name << " is a makers' tool";
        else if (std::size_t(match->position()) < apart)
            EXPECT_TRUE(used.contains(name)) << name << " is in no scene that players can reach: list it apart";
        else
            EXPECT_TRUE(waiting.contains(name)) << name << " is in use now: list it with the others";
    }
    EXPECT_GT(named, 50) << "the page names hardly any component";
}

TEST(ReachableComponents, TheStoryPageShowsScenesTemplatesAndTermsThatExist) {
    const std::string doc = page("docs/story.md");
    const std::set<std::string> used = components_in_reach();
    // A scene's name ends in CutScene and its number; `ShowCutScene` is the call that starts its story.
    static const std::regex scene(R"(\b(?!Show)\w+CutScene\d*\b)"), from(R"((?:from: |`)(story/\w+))"),
        term("\"(Story/\\w+)\"");
    int named = 0;
    for (std::sregex_iterator match(doc.begin(), doc.end(), scene), end; match != end; ++match, ++named)
        EXPECT_TRUE(used.contains(match->str())) << match->str() << " is in no scene that players can reach";
    for (std::sregex_iterator match(doc.begin(), doc.end(), from), end; match != end; ++match)
        EXPECT_FALSE(content::find_file("templates/" + (*match)[1].str() + ".yaml").empty()) << (*match)[1];
    for (std::sregex_iterator match(doc.begin(), doc.end(), term), end; match != end; ++match)
        EXPECT_TRUE(text::has((*match)[1].str())) << (*match)[1];
    EXPECT_GT(named, 0) << "the page shows no story scene";
}

} // namespace
